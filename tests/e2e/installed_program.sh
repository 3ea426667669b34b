# Shared by the install and package tests: starts an installed converter on the X display from a
# directory that holds none of its files and checks what the user sees. Source it after
# display_session.sh.

# Starts the program at $1 from an empty working directory; it must show its window with the
# banner picture and no installation message. Ends it with Esc.
check_installed_program() {
    local program=$1
    start_elsewhere Euro-Umrechnung "$program"
    [ "$(window_count Fehler)" = 0 ] ||
        fail "$program showed the installation message"
    local colours
    colours=$(wait_for -q "the banner's picture of $program" above 1000 banner_colours)
    [ "$colours" -gt 1000 ] || fail "the banner of $program shows only $colours colours"
    keys Escape
    wait_for_exit
    echo "$program: window with a banner of $colours colours, no installation message"
}

# Starts the program at $1 and expects the installation message instead of the window.
check_installation_message() {
    local program=$1
    start_elsewhere Fehler "$program"
    kill "$app_pid"
    wait "$app_pid" 2>/dev/null
    app_pid=
    echo "$program: installation message shown"
}
