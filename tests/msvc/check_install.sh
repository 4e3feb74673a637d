#!/usr/bin/env bash
# The MSVC-ABI edition's install: by default the DLL, its import library and
# the header, with no stand-in and no debug file; component `debug` adds the
# PDB, which is the one the DLL names (same GUID and age, found by its file
# name beside the DLL) and holds the library's code.
# Usage: check_install.sh CMAKE BUILD_DIR WORK_DIR READOBJ PDBUTIL OBJDUMP
set -euo pipefail
cmake=$1
build=$2
work=$3
readobj=$4
pdbutil=$5
objdump=$6

rm -rf "$work"
"$cmake" --install "$build" --prefix "$work/default" >/dev/null
"$cmake" --install "$build" --prefix "$work/debug" --component debug >/dev/null

failed=0
fail() {
    echo "$*" >&2
    failed=1
}
for file in bin/simreportcheck.dll lib/simreportcheck.lib include/simreportcheck/check_sim_report.h; do
    [ -f "$work/default/$file" ] || fail "default install: no $file"
done
unexpected=$(cd "$work/default" && find . -type f \( -iname 'kx*' -o -iname '*.pdb' \) | sort)
[ -z "$unexpected" ] || fail "default install holds stand-in or debug files: $unexpected"

dll=$work/default/bin/simreportcheck.dll
pdb=$work/debug/bin/simreportcheck.pdb
if [ ! -f "$pdb" ]; then
    fail "component debug: no bin/simreportcheck.pdb"
else
    sections=$("$objdump" -h "$dll")
    if grep -q ' \.debug' <<<"$sections"; then
        fail "$dll carries debug sections"
    fi
    record=$("$readobj" --coff-debug-directory "$dll")
    # The GUID's bytes as stored, in the textual order of its fields.
    read -r -a bytes <<<"$(sed -n 's/.*PDBGUID: (\(.*\))/\1/p' <<<"$record")"
    [ "${#bytes[@]}" -eq 16 ] || fail "$dll: no CodeView record naming a PDB"
    if [ "${#bytes[@]}" -eq 16 ]; then
        b=("${bytes[@]}")
        dll_guid="{${b[3]}${b[2]}${b[1]}${b[0]}-${b[5]}${b[4]}-${b[7]}${b[6]}-${b[8]}${b[9]}-${b[10]}${b[11]}${b[12]}${b[13]}${b[14]}${b[15]}}"
        dll_age=$(sed -n 's/.*PDBAge: //p' <<<"$record")
        dll_pdb_name=$(sed -n 's/.*PDBFileName: //p' <<<"$record")
        summary=$("$pdbutil" dump --summary "$pdb")
        pdb_guid=$(sed -n 's/.*GUID: //p' <<<"$summary")
        pdb_age=$(sed -n 's/.*Age: //p' <<<"$summary")
        [ "$dll_guid" = "$pdb_guid" ] || fail "$dll names PDB $dll_guid, the installed one is $pdb_guid"
        [ "$dll_age" = "$pdb_age" ] || fail "$dll names PDB age $dll_age, the installed one has $pdb_age"
        [ "$dll_pdb_name" = "simreportcheck.pdb" ] ||
            fail "$dll names its PDB as '$dll_pdb_name', not by its file name"
    fi
    # Read whole first: grep -q leaving early would break the pipe.
    publics=$("$pdbutil" dump --publics "$pdb")
    modules=$("$pdbutil" dump --modules --files "$pdb")
    grep -q '?CheckSimReport@@' <<<"$publics" || fail "$pdb: no symbol for CheckSimReport"
    grep -q 'check_sim_report.cpp' <<<"$modules" || fail "$pdb: no module for entry/check_sim_report.cpp"
fi
[ "$failed" -eq 0 ] || exit 1
echo "default install: $(cd "$work/default" && find . -type f | sort | tr '\n' ' ')"
echo "debug component: the PDB that $(basename "$dll") names"
