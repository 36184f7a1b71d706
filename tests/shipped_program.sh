#!/bin/bash
# The shipped program takes nothing from its command line or its environment: no name of a
# variable of ours in it or in the libraries of ours it loads (those in its own folder: the
# packs it links, the audio back-end module it loads after its first paint), and none of the calls that read either among their imports (the toolkit
# reads its own, such as -platform and QT_QPA_PLATFORM, inside its libraries).
# Usage: shipped_program.sh path/to/quolvane
set -u
GAME=$1
HERE=$(dirname "$(readlink -f "$GAME")")
OURS=("$GAME" $(ldd "$GAME" | awk -v here="$HERE/" 'index($3, here) == 1 {print $3}') "$HERE"/libaudiobackend.so)
failed=0
if grep -a -o 'QUOLVANE_[A-Z_]*' "${OURS[@]}" | sort -u | grep .; then
    echo "FAIL - the program names the variables above"
    failed=1
fi
imports=$(nm -D --undefined-only "${OURS[@]}" | c++filt)
for call in getenv secure_getenv qgetenv qEnvironmentVariable qEnvironmentVariableIsSet \
            qEnvironmentVariableIsEmpty qEnvironmentVariableIntValue QProcessEnvironment \
            'QCoreApplication::arguments' QCommandLineParser; do
    if grep -qw -- "$call" <<<"$imports"; then
        echo "FAIL - the program calls $call"
        failed=1
    fi
done
[ "$failed" = 0 ] && echo "ok   - no command line, no environment"
exit $failed
