#!/usr/bin/env bash
# Takes a picture of each screen and popup at three shapes of screen and in both languages, for a person to look at:
#   tools/look.sh OUT [SHAPE...]
# writes OUT/<shape>-<language>/<screen>.png, from a new game and from a late save. The shapes default to 16:9, 4:3
# and 2.1:1. Build first (tools/build.sh default); a tap that finds nothing is reported and the run goes on.
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
drive="${DRIVE:-$here/build/kelpnook-drive}"
out=${1:?"usage: tools/look.sh OUT [WxH...]"}
shift
shapes=("$@")
[ ${#shapes[@]} -gt 0 ] || shapes=(1280x720 1024x768 1512x720)
late="$here/tests/fixtures/soak/late.json"

# Reads commands on standard input; "shot NAME" becomes a picture in the run's folder.
play() {
    local folder=$1 data
    shift
    data=$(mktemp -d)
    sed "s|^shot \(.*\)|shot $folder/\1.png|" | "$drive" --data-dir "$data" "$@" | grep '"ok":false' | sed "s|^|$folder: |" >&2 || true
    rm -rf "$data"
}

# Opens one of the main menu's entries, pictures it and closes it by the back key.
menu() { printf '%s\n' 'tap MainButton' 'wait 1' "tap Menu/$1" 'wait 1.5' "shot $2" 'key escape' 'wait 1'; }
# Taps a button, pictures what opens and closes it.
opened() { printf '%s\n' "tap $1" 'wait 1.5' "shot $2" 'key escape' 'wait 1'; }

first_run() {
    printf '%s\n' launch 'wait 2' 'shot splash' 'wait 5' 'shot notice' 'tap Accept' 'wait 3' 'shot first-1'
    for step in 2 3 4 5 6; do printf '%s\n' 'tap 640 200' 'wait 3' "shot first-$step"; done
}

late_game() {
    printf '%s\n' launch 'wait 8' 'shot hud'
    printf '%s\n' 'tap MainButton' 'wait 1' 'shot menu' 'key escape' 'wait 1'
    menu Staff staff
    menu Guests guests
    menu Pantry pantry
    menu Recipes recipes
    menu Shop shop
    menu Settings settings
    menu Map map
    opened ShopButton shop-button
    opened Coins coins
    opened Checklist/Button tasks
    printf '%s\n' 'tap Promote' 'wait 1' 'shot promote'
    opened DoublePayment/Button double-payment
    opened SpeedCooking/Button speed-cooking
    printf '%s\n' 'tap Decoration/Button' 'wait 2' 'shot decoration' 'key escape' 'wait 2'
    printf '%s\n' 'tap RightArrow' 'wait 2' 'shot side-right' 'tap LeftArrow' 'wait 2' 'tap LeftArrow' 'wait 2' \
        'shot side-left' 'tap RightArrow' 'wait 2'
    printf '%s\n' 'key escape' 'wait 1' 'shot exit'
}

for shape in "${shapes[@]}"; do
    for language in en es; do
        folder="$out/$shape-$language"
        mkdir -p "$folder"
        first_run | play "$folder" --size "$shape" --language "$language"
        late_game | play "$folder" --size "$shape" --language "$language" --save "$late"
        echo "$folder"
    done
done
