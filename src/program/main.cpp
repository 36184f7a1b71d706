/*
 * Hands the command line to runQuolvane and returns its exit code.
 */
#include "program/program.h"

int main(int argc, char *argv[]) { return runQuolvane(argc, argv); }
