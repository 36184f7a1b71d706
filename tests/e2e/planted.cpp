// A stranger's library, planted where the game must never look: whatever loads it leaves a line
// in the file that PLANTED_MARK names.
#include <cstdio>
#include <cstdlib>

__attribute__((constructor)) static void leaveAMark()
{
    if (const char *mark = std::getenv("PLANTED_MARK"))
        if (FILE *f = std::fopen(mark, "a")) {
            std::fputs("the planted library was loaded\n", f);
            std::fclose(f);
        }
}
