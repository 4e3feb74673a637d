# Sourced by the export checks: the one name a DLL exports, from the two
# export tables that objdump -p prints, or a failure when there is not
# exactly one entry in each.
# Usage: one_export OBJDUMP DLL
one_export() {
    local headers addresses names address_count name_count
    headers=$("$1" -p "$2")
    # Entries of each table, up to the blank line after it.
    addresses=$(awk '/^Export Address Table -- / {inside=1; next} inside && /^\t\[/ {print; next} {inside=0}' <<<"$headers")
    names=$(awk '/^\[Ordinal\/Name Pointer\] Table/ {inside=1; next} inside && /^\t\[/ {print $NF; next} {inside=0}' <<<"$headers")
    address_count=$(grep -c . <<<"$addresses" || true)
    name_count=$(grep -c . <<<"$names" || true)
    if [ "$address_count" -ne 1 ] || [ "$name_count" -ne 1 ]; then
        echo "$2: expected exactly one export, found $address_count addresses and $name_count names:" >&2
        echo "$addresses" >&2
        echo "$names" >&2
        return 1
    fi
    echo "$names"
}
