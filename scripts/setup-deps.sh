#!/usr/bin/env bash
# Installs what the build needs on Debian 12, only when something is missing
# (run as root; quick when everything is already there).
set -euo pipefail
pkgs=(g++ cmake ninja-build libgtest-dev qt6-base-dev qt6-translations-l10n libeigen3-dev
      fonts-ipafont-gothic)
missing=()
for p in "${pkgs[@]}"; do
  # "install ok installed" only: a package removed but for its settings
  # still answers dpkg -s.
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [ "$status" = "install ok installed" ] || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
