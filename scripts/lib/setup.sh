# Shared set-up for scripts/run and scripts/test: packages, configure, build.
# Sourced, not run. Sets ROOT.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"

CALMORA_PACKAGES=(build-essential cmake ninja-build pkg-config libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libbox2d-dev libbullet-dev nlohmann-json3-dev libcurl4-openssl-dev libcpp-httplib-dev
  libspdlog-dev libstb-dev libglm-dev xvfb xauth libgl1-mesa-dri libgl-dev libegl-dev libgles-dev
  fonts-dejavu-core ccache mold)

calmora_missing_packages() {
  local missing=() p
  for p in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$p")
    fi
  done
  echo "${missing[@]:-}"
}

calmora_ensure_packages() {
  local missing
  missing="$(calmora_missing_packages "$@")"
  [ -z "$missing" ] && return 0
  if [ "$(id -u)" = 0 ]; then
    echo "Installing Debian packages: $missing"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    # shellcheck disable=SC2086
    apt-get install -y -qq --no-install-recommends $missing >/dev/null
  else
    echo "Missing Debian packages. Run this once, then try again:"
    echo "  sudo apt-get install -y $missing"
    exit 1
  fi
}

# As calmora_ensure_packages, but a failed or impossible install only says so.
calmora_offer_packages() {
  local missing
  missing="$(calmora_missing_packages "$@")"
  [ -z "$missing" ] && return 0
  if [ "$(id -u)" != 0 ]; then
    echo "Not installed (some tests will be skipped): sudo apt-get install -y $missing"
    return 0
  fi
  echo "Installing Debian packages: $missing"
  export DEBIAN_FRONTEND=noninteractive
  # shellcheck disable=SC2086
  if ! { apt-get update -qq && apt-get install -y -qq --no-install-recommends $missing >/dev/null; }; then
    echo "Could not install $missing; the tests that need them will say so"
  fi
}

# calmora_build PRESET_DIR [cmake -D args...] -- [ninja targets...]
calmora_configure() {
  local dir="$1"; shift
  # A compiler cache shared by every checkout: paths below the checkout are hashed relative to
  # it, so a second worktree or a clean clone on the same machine reuses the first one's objects.
  # The sloppiness lets precompiled headers be cached: a cached header comes back byte for byte,
  # so the files compiled against it hit the cache too (a header built afresh never does).
  if command -v ccache >/dev/null 2>&1; then
    local sloppy="pch_defines,time_macros,include_file_mtime,include_file_ctime"
    local launcher="env;CCACHE_BASEDIR=$ROOT;CCACHE_NOHASHDIR=true;CCACHE_SLOPPINESS=$sloppy;ccache"
    set -- "-DCMAKE_C_COMPILER_LAUNCHER=$launcher" "-DCMAKE_CXX_COMPILER_LAUNCHER=$launcher" "$@"
  fi
  if [ ! -f "$dir/build.ninja" ]; then
    cmake -S "$ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  else
    cmake "$dir" "$@" >/dev/null
  fi
}

# CALMORA_JOBS caps the build and test jobs on a shared machine.
calmora_jobs() {
  local n; n=$(nproc 2>/dev/null || echo 2)
  echo "${CALMORA_JOBS:-$n}"
}
