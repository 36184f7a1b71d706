#!/bin/sh
echo "e2e: not yet"
