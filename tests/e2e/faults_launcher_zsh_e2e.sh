# kill -9 of the launcher under zsh, which leaves the terminal's modes as it
# finds them, as dash does (see launcher_killed.sh). Skipped without zsh.
command -v zsh >/dev/null || { echo "zsh is not installed"; exit 77; }
source "$(dirname "${BASH_SOURCE[0]}")/launcher_killed.sh"
launcher_killed 'zsh -f -i' 20
