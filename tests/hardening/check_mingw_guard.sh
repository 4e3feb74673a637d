#!/usr/bin/env bash
# The mingw-w64 DLL's stack protector guard is set when it is loaded: two
# loads under Wine read two values, neither the one on disk nor zero, with
# the top 16 bits clear.
# Usage: check_mingw_guard.sh OBJDUMP NM WINE_RUN LOADED_GUARD DLL SYMBOLS [DLL_FOLDER...]
set -euo pipefail
objdump=$1
nm=$2
wine_run=$3
loaded_guard=$4
dll=$5
symbols=$6
shift 6
folders=("$@")

address=$("$nm" "$symbols" | awk '$3 == "__stack_chk_guard" {print $1}')
image_base=$("$objdump" -p "$dll" | awk '$1 == "ImageBase" {print $2}')
[ -n "$address" ] && [ -n "$image_base" ] || { echo "$dll: no __stack_chk_guard in $symbols" >&2; exit 1; }
offset=$(printf '%x' $((0x$address - 0x$image_base)))
on_disk=$("$objdump" -s --start-address=0x$address --stop-address=$((0x$address + 8)) "$dll" |
          awk '/^ [0-9a-f]+ / {print $2 $3}' | sed 's/\(..\)/\1 /g' | awk '{for (i = 8; i >= 1; i--) printf "%s", $i}')

# The DLLs it imports, found in the folders given.
wine_path=$(printf '%s;' "${folders[@]}")
values=()
for run in 1 2; do
    values+=("$(WINEPATH="$wine_path" "$wine_run" "$loaded_guard" "$dll" "$offset" | tr -d '\r')")
done
failed=0
for value in "${values[@]}"; do
    if [ "$value" = "$on_disk" ] || [ "$value" = 0000000000000000 ] || [ "${value:0:4}" != 0000 ]; then
        echo "$dll: loaded, its guard is $value (on disk $on_disk): not set at load" >&2
        failed=1
    fi
done
if [ "${values[0]}" = "${values[1]}" ]; then
    echo "$dll: two loads give the guard the same value, ${values[0]}" >&2
    failed=1
fi
[ "$failed" -eq 0 ] || exit 1
echo "$dll: the stack guard, $on_disk on disk, is set at load: ${values[*]}"
