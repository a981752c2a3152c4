# kill -9 of the launcher under dash, which leaves the terminal's modes as it
# finds them: only the launcher can give the terminal back (see
# launcher_killed.sh).
source "$(dirname "${BASH_SOURCE[0]}")/launcher_killed.sh"
launcher_killed 'dash -i' 20
