# Shared by ./play and ./check, which run it from the top of the project.

# install_packages play|check: installs what is missing. Checking also needs all that playing does.
install_packages() {
    local last='$' wanted installed missing=()
    [ "$1" = play ] && last='/^\[check\]/'
    wanted=$(sed -n "1,${last}p" packages.txt | grep -v '^[#[]' | xargs)

    if ! command -v apt-get >/dev/null; then
        [ -f build/build.ninja ] ||
            echo "There is no apt here. The build needs what Debian calls: $wanted" >&2
        return
    fi

    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' $wanted 2>/dev/null || true)
    for package in $wanted; do
        grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing ${missing[*]}"
    local as_root=(env DEBIAN_FRONTEND=noninteractive)
    [ "$(id -u)" = 0 ] || as_root=(sudo "${as_root[@]}")
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
