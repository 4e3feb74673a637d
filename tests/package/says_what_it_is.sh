# Sourced by the SDK editions' checks: what a package says its library is,
# and the check that the archive's README says the same.

# The package's simreportcheck_NAME, from the config file in PACKAGE_DIR.
# Usage: package_value NAME PACKAGE_DIR
package_value() {
    sed -n "s/^set(simreportcheck_$1 \"\(.*\)\")\$/\1/p" "$2/simreportcheck-config.cmake"
}

# The README holds the package's description, company, copyright and SDK
# fingerprint, and the description names the SDK edition and ABI; says
# what is missing and fails otherwise.
# Usage: expect_readme_says PACKAGE_DIR README ABI
expect_readme_says() {
    local package_dir=$1 readme=$2 abi=$3 variable value status=0
    for variable in FILE_DESCRIPTION COMPANY_NAME LEGAL_COPYRIGHT HOST_SDK_FINGERPRINT; do
        value=$(package_value "$variable" "$package_dir")
        if [ -z "$value" ] || ! grep -qF -- "$value" <(tr '\n' ' ' <"$readme"); then
            echo "the package's simreportcheck_$variable (\"$value\") is not in $readme" >&2
            status=1
        fi
    done
    value=$(package_value FILE_DESCRIPTION "$package_dir")
    if ! grep -qF "SDK edition (built against the host SDK), $abi ABI" <<<"$value"; then
        echo "the package describes the library as \"$value\"" >&2
        status=1
    fi
    return "$status"
}
