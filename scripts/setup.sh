# What ./play and ./test share. Sourced, with the repository as the working folder.

fail() {
    echo "$*" >&2
    exit 1
}

# Prints the packages that scripts/packages.txt lists under the given headings.
packages_for() {
    local purpose
    for purpose; do
        sed -n "/^\[$purpose\]/,/^$/{/^\[/!p}" scripts/packages.txt
    done | xargs -n 1
}

is_debian() {
    grep -qsx 'ID=debian' /etc/os-release
}

as_root() {
    if ((EUID == 0)); then
        "$@"
    else
        sudo "$@"
    fi
}

install_packages() {
    if ! is_debian; then
        echo "This is not Debian, so nothing is installed for you. The build needs your system's equivalents of:"
        packages_for "$@" | xargs | fold -s
        return
    fi

    local package missing=()
    for package in $(packages_for "$@"); do
        [[ $(dpkg-query -W -f='${db:Status-Status} ' "$package" 2>/dev/null) =~ (^| )installed ]] || missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    ((EUID == 0)) || command -v sudo >/dev/null || fail "Please run this as root first: apt-get install ${missing[*]}"
    echo "Installing ${missing[*]}"
    as_root apt-get update
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
}

# Lets Debian install another processor's libraries beside this one's.
add_architecture() {
    is_debian || return 0
    dpkg --print-foreign-architectures | grep -qx "$1" && return 0
    echo "Adding the $1 architecture to the package manager"
    as_root dpkg --add-architecture "$1"
}

# A compiler takes up to a gigabyte, so a machine with many cores and little memory runs fewer of them.
job_count() {
    awk -v cores="$(nproc)" '/^MemTotal/ { fit = int($2 / 1048576) + 1; print (fit < cores ? fit : cores) }' /proc/meminfo
}

# build PRESET TARGET
build() {
    cmake --preset "$1" --log-level=WARNING >/dev/null ||
        fail "The build cannot be set up: see above for what is missing."
    cmake --build --preset "$1" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(job_count)}" --target "$2"
}
