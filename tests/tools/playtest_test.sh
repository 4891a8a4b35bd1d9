#!/bin/sh
# Every bad command is answered with one error, and the tool plays on. The one argument is the playtest program.
set -eu

bad_commands=$(printf '%s\n' '' fly 'wait' 'wait -1' 'wait nan' 'wait 1e30' 'wait 1 2' 'tap 1' 'down inf 0' 'move x y' \
  'up 1' shot 'shot /no/such/folder/picture.png' "$(printf '\377\376')")
answers=$(printf '%s\nup\nmove -5 99999\ntype 12\nwait 12\nstate\n' "$bad_commands" | "$1")

[ "$(printf '%s\n' "$answers" | grep -c '^{"error":')" = "$(printf '%s\n' "$bad_commands" | grep -ac '')" ]
[ "$(printf '%s\n' "$answers" | grep -c '^{"ok":true}$')" = 4 ]
printf '%s\n' "$answers" | tail -n 1 | grep -q '^{"size":\[1440,3120\],"screens":\["GameScreen"\]'
