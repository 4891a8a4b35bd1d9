#!/bin/sh
# The one argument is the playtest program.
set -eu
scratch=$(mktemp -d)
trap 'rm -r "$scratch"' EXIT

# Every bad command is answered with one error, and the tool plays on.
bad_commands=$(printf '%s\n' '' fly 'wait' 'wait -1' 'wait nan' 'wait 1e30' 'wait 1 2' 'tap 1' 'down inf 0' 'move x y' \
  'up 1' shot 'shot /no/such/folder/picture.png' "$(printf '\377\376')")
answers=$(printf '%s\nup\nmove -5 99999\ntype 12\nwait 12\nstate\n' "$bad_commands" | "$1")

[ "$(printf '%s\n' "$answers" | grep -c '^{"error":')" = "$(printf '%s\n' "$bad_commands" | grep -ac '')" ]
[ "$(printf '%s\n' "$answers" | grep -c '^{"ok":true}$')" = 4 ]
printf '%s\n' "$answers" | tail -n 1 | grep -q '^{"size":\[1440,3120\],"screens":\["GameScreen"\]'

# Where nothing can be saved, the game says so and plays on.
touch "$scratch/file"
printf 'wait 12\nstate\n' | "$1" --saves "$scratch/file/saves" | grep -q '"canShoot".*"kind":"error"'

# A broken asset is the last answer, and the tool fails with its name.
cp -RL "$(dirname "$1")/assets" "$scratch/assets"
echo '{"_topPositionY": "high"}' > "$scratch/assets/configs/tutorial_config.json"
if printf 'wait 12\nstate\n' | "$1" --assets "$scratch/assets" > "$scratch/out" 2> "$scratch/err"; then exit 1; fi
tail -n 1 "$scratch/out" | grep -q '^{"error":.*tutorial_config.json'
grep -q tutorial_config.json "$scratch/err"
