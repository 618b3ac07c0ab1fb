#!/usr/bin/env bash
# Checks tools/layer_arrows.sh on small made-up source trees: a tree whose
# arrows all follow the order passes, and each kind of fault fails it.
#   tools/layer_arrows_test.sh
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
failed=0

# A tree in which every arrow is allowed.
sound_tree() {
    local t="$1"
    rm -rf "$t"
    mkdir -p "$t"/src/{base,state,match,league,cups,champions,season,editor,shell}
    mkdir -p "$t/src/league/screens" "$t/src/platform"
    echo '#include <string>' >"$t/src/base/Text.h"
    printf '#include "base/Text.h"\n#include <vector>\n' >"$t/src/state/Game.h"
    echo '#include "state/Game.h"' >"$t/src/match/Match.h"
    printf '#include "match/Match.h"\n#include "state/Game.h"\n' >"$t/src/league/Table.cpp"
    echo '#include "league/Table.h"' >"$t/src/cups/Cup.cpp"
    echo '#include "cups/Cup.h"' >"$t/src/champions/Groups.cpp"
    printf '#include "champions/Groups.h"\n#include "base/Text.h"\n' >"$t/src/season/Day.cpp"
    printf '#include "league/Table.h"\n#include "match/Match.h"\n' >"$t/src/editor/Info.cpp"
    echo '#include "state/Game.h"' >"$t/src/shell/Files.h"
    # Screens may use Qt and any rule; they are not read.
    printf '#include <QWidget>\n#include "season/Day.h"\n' >"$t/src/league/screens/Table.cpp"
}

# case NAME FILE LINE STATUS TEXT: the sound tree plus LINE added to FILE
# must end with STATUS and print TEXT.
case_() {
    local name="$1" file="$2" line="$3" want="$4" text="$5" got=0
    local t="$WORK/tree"
    sound_tree "$t"
    [ -z "$file" ] || echo "$line" >>"$t/$file"
    "$ROOT/tools/layer_arrows.sh" "$t" >"$WORK/out" 2>&1 || got=$?
    if [ "$got" -ne "$want" ] || ! grep -qF -- "$text" "$WORK/out"; then
        echo "FAIL: $name: status $got (expected $want), output:"
        sed 's/^/    /' "$WORK/out"
        failed=1
    else
        echo "ok: $name"
    fi
}

case_ "sound tree" "" "" 0 "every arrow follows the order"
case_ "arrows are counted" src/season/Day.cpp '#include "champions/Table.h"' 0 \
    "season             1         .         .         .         .         2"
case_ "state knows no rule" src/state/Save.cpp '#include "league/Flags.h"' 1 "state -> league against the order"
case_ "league below the cups" src/league/Day.cpp '#include "cups/Cup.h"' 1 "league -> cups against the order"
case_ "base below everything" src/base/Text.cpp '#include "state/Game.h"' 1 "base -> state against the order"
case_ "editor not above the cups" src/editor/Info.cpp '#include "cups/Cup.h"' 1 "editor -> cups against the order"
case_ "shell rules use only the state" src/shell/Files.h '#include "league/Table.h"' 1 "shell -> league against the order"
case_ "no rule uses the editor" src/season/Day.cpp '#include "editor/Info.h"' 1 "season -> editor against the order"
case_ "no Qt in a rule" src/match/Match.h '#include <QString>' 1 "src/match/Match.h:2: includes Qt"
case_ "no Qt in the base" src/base/Text.h '#  include <QtCore>' 1 "includes Qt"
case_ "no platform in a rule" src/cups/Cup.cpp '#include "platform/Clock.h"' 1 "includes the Qt platform layer"
case_ "no screen in a rule" src/season/Day.cpp '#include "season/screens/Menu.h"' 1 "includes a screen"

# An older tree keeps the base library under platform/.
t="$WORK/old"
sound_tree "$t"
mkdir -p "$t/src/platform/base"
rm -r "$t/src/base"
echo '#include "platform/base/Random.h"' >"$t/src/platform/base/Random.cpp"
echo '#include "platform/base/Random.h"' >>"$t/src/state/Game.h"
echo '#include "state/Game.h"' >>"$t/src/platform/base/Random.cpp"
got=0
"$ROOT/tools/layer_arrows.sh" "$t" >"$WORK/out" 2>&1 || got=$?
if [ "$got" -ne 1 ] || ! grep -qF "state              2" "$WORK/out" ||
    ! grep -qF "src/platform/base/Random.cpp:2: base -> state against the order" "$WORK/out"; then
    echo "FAIL: base library under platform/: status $got, output:"
    sed 's/^/    /' "$WORK/out"
    failed=1
else
    echo "ok: base library under platform/"
fi

# A wrong folder is no tree whose arrows all follow the order.
mkdir -p "$WORK/empty"
for t in "$WORK/empty" "$WORK/missing"; do
    got=0
    "$ROOT/tools/layer_arrows.sh" "$t" >"$WORK/out" 2>&1 || got=$?
    if [ "$got" -ne 2 ]; then
        echo "FAIL: no sources in $t: status $got (expected 2)"
        failed=1
    else
        echo "ok: no sources in $(basename "$t")"
    fi
done

exit $failed
