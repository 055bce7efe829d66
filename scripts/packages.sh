# Sourced by ./play and ./test, from the top of the tree.

# wanted_packages play|test
wanted_packages() {
    local end=sheets
    [ "$1" != play ] || end=test
    sed "/^\[$end\]/,\$d" packages.txt | grep -vE '^(#|\[|$)'
}

is_debian_12() {
    [ -r /etc/os-release ] && (. /etc/os-release && [ "${ID:-}" = debian ] && [ "${VERSION_ID:-}" = 12 ])
}

# install_packages play|test: installs what is missing on Debian 12; elsewhere only names it.
install_packages() {
    local package missing=() as_root=()
    for package in $(wanted_packages "$1"); do
        [ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    if ! is_debian_12; then
        echo "This is not Debian 12, so nothing is installed for you. Not found, by their Debian names:" >&2
        echo "  ${missing[*]}" >&2
        return 0
    fi
    echo "Installing: ${missing[*]}" >&2
    [ "$(id -u)" = 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}
