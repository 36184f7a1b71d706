#!/bin/sh
# Installs the Debian packages that are missing. Usage: deps.sh run|test
set -e
pkgs="cmake g++ make qt6-base-dev qt6-multimedia-dev libqt6multimedia6 qt6-qpa-plugins libx11-dev libxcb-randr0-dev libxext-dev libfontconfig-dev fonts-comic-neue fonts-liberation2"
if [ "$1" = test ]; then
    pkgs="$pkgs xvfb xdotool x11-utils x11-xserver-utils x11-xkb-utils xkb-data imagemagick pulseaudio pulseaudio-utils openbox xfwm4 mutter fluxbox dbus libxcb-damage0-dev pkg-config"
fi
missing=""
for p in $pkgs; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
echo "Installing:$missing"
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO=sudo
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends $missing
