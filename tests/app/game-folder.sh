# Sourced by the tests of the real binary: copies the game at $1 into a new
# program folder $folder (removed on exit) beside links to its build's data.
# The game finds its folder through its own path, so it is copied, not linked.
game=$(readlink -f "$1")
build=$(dirname "$game")
folder=$(mktemp -d "${TMPDIR:-/tmp}/pelto-real-XXXXXX")
trap 'rm -rf "$folder"' EXIT
cp "$game" "$folder/pelto"
for data in pelto-pic pelto-bmp Pelto-Wav Pelto-Mid; do
    ln -s "$build/$data" "$folder/$data"
done
cp -r "$build/Pelto-Dat" "$folder/Pelto-Dat"
