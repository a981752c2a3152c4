# kill -9 of the launcher under bash, which restores the terminal's modes
# itself after a job killed by a signal (see launcher_killed.sh).
source "$(dirname "${BASH_SOURCE[0]}")/launcher_killed.sh"
launcher_killed 'bash --norc --noprofile -i' 20
