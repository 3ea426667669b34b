# Shared by the end-to-end sessions on every display (xvfb_session.sh, wayland_session.sh): a
# private work folder with the program's configuration and runtime folders, a UTF-8 locale,
# failures that end the test wherever they happen, the stand-in for the desktop's opener, and the
# cleanup on exit.
# Source it; a session adds its display to it.

# What the session writes stays readable for the user the desktop runs as.
umask 022
# The programs run in a UTF-8 locale, as on a desktop; a session that needs another (Wine's
# German user) sets its own. In the POSIX locale (a login's default) the toolkit warns on the
# error stream that the locale is not UTF-8, and on X11 it writes a window's WM_NAME, the title
# xdotool searches, in the locale's encoding, where "Info über Dornavel" is found by no UTF-8
# pattern.
[ "$(locale charmap 2>/dev/null)" = UTF-8 ] || export LC_ALL=C.UTF-8
work_dir=$(mktemp -d)
chmod 755 "$work_dir"
export XDG_CONFIG_HOME="$work_dir/config"
export XDG_RUNTIME_DIR="$work_dir/runtime"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

# The times the program defines (first_banner_delay_ms), from the build, read off its headers.
[ -n "${build:-}" ] && [ -f "$build/tests/e2e/program_times.sh" ] && . "$build/tests/e2e/program_times.sh"

session_pid=$$
app_pid=
# Processes of the session itself (display server, input devices), ended after the program.
session_pids=()
# A script may set end_session to a command that ends what it started beyond the program.
end_session=
cleanup() {
    [ -n "${time_watcher:-}" ] && { pkill -P "$time_watcher"; kill "$time_watcher"; } 2>/dev/null
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
    [ -n "$end_session" ] && $end_session
    local pid
    for pid in "${session_pids[@]}"; do
        kill "$pid" 2>/dev/null
    done
    wait 2>/dev/null
    rm -rf "$work_dir"
}
trap cleanup EXIT
trap 'exit 1' TERM

# The test's own error stream, where a failure is told also from a command whose errors go elsewhere
# (a condition of wait_for).
exec {test_errors}>&2
# Ends the test, also from inside $(...) or a pipeline: the test's own shell is told to end.
fail() {
    echo "FAIL: $*" >&"$test_errors"
    kill -TERM "$session_pid"
    exit 1
}

# Every wait of the suite for an event gives up after one deadline, 60 s (the longest any event
# takes: Wine's first start of the program in a new prefix), which a busy machine stretches by
# the factor DORNAVEL_TEST_PATIENCE (default 1; 3 waits three times as long).
patience=${DORNAVEL_TEST_PATIENCE:-1}
[[ $patience =~ ^[0-9]*\.?[0-9]+$ ]] && LC_ALL=C awk -v p="$patience" 'BEGIN { exit !(p > 0) }' ||
    { echo "DORNAVEL_TEST_PATIENCE is '$patience', not a factor above 0" >&2; exit 2; }
# The deadline in whole seconds, at least one.
wait_deadline_s=$(LC_ALL=C awk -v p="$patience" 'BEGIN { s = int(60 * p + 0.5); print (s > 0 ? s : 1) }')
# How often a waited-for condition is looked at: soon after its event, the test goes on.
wait_interval_s=0.1
# The one pause that waits for no event: the time the program is given to handle what was just
# done where nothing outside it shows the moment it has (the focus the X server gave, the wheel
# over a list without the focus, the pointer over a link whose hover colour is its colour at rest),
# and how long a check that something did not happen (a second opening) looks.
settle_s=0.5

# A test's own time limit, DORNAVEL_TEST_TIME_LIMIT seconds (CTest sets it per test), stretched
# alike: past it the test fails, saying so. The watcher holds none of the test's output streams.
if [ -n "${DORNAVEL_TEST_TIME_LIMIT:-}" ]; then
    time_limit_s=$(LC_ALL=C awk -v p="$patience" -v l="$DORNAVEL_TEST_TIME_LIMIT" 'BEGIN { print int(l * p + 0.5) }')
    trap 'fail "the test ran past its time limit of $time_limit_s s"' USR1
    { sleep "$time_limit_s" && kill -USR1 "$session_pid"; } </dev/null >/dev/null 2>&1 {test_errors}>&- &
    time_watcher=$!
fi

# Microseconds since the epoch; the locale may write the second's fraction with a comma.
now_us() { echo "${EPOCHREALTIME/[.,]/}"; }

# wait_for DESCRIPTION COMMAND [ARGUMENTS...]: runs the command in this shell every
# wait_interval_s until it succeeds, and prints what it printed then. At the deadline the test
# fails, saying what it waited for and what the command printed last. With -q first, it returns 1
# instead, printing that last output, for a caller that says itself what went wrong.
wait_for() {
    local quiet=
    [ "$1" = -q ] && { quiet=1; shift; }
    local description=$1 seen="$work_dir/seen.${#FUNCNAME[@]}" deadline
    shift
    deadline=$(($(now_us) + wait_deadline_s * 1000000))
    until "$@" >"$seen" 2>"$seen.err"; do
        if [ "$(now_us)" -ge "$deadline" ]; then
            [ -n "$quiet" ] && { cat "$seen"; return 1; }
            fail "gave up after $wait_deadline_s s waiting for $description; last seen:" \
                "$(cat "$seen" "$seen.err")"
        fi
        sleep "$wait_interval_s"
    done
    cat "$seen"
}

# Conditions for wait_for on what a command prints, which they print in turn: exactly $1; anything;
# anything but $1.
prints() {
    local expected=$1 output
    shift
    output=$("$@")
    printf '%s\n' "$output"
    [ "$output" = "$expected" ]
}
prints_any() {
    local output
    output=$("$@")
    printf '%s\n' "$output"
    [ -n "$output" ]
}
prints_other_than() {
    local old=$1 output
    shift
    output=$("$@")
    printf '%s\n' "$output"
    [ "$output" != "$old" ]
}
# A condition for wait_for: process $1 has ended.
ended() { ! kill -0 "$1" 2>/dev/null; }
# A condition for wait_for: the number command $2... prints is above $1.
above() {
    local least=$1 output
    shift
    output=$("$@")
    printf '%s\n' "$output"
    [ "$output" -gt "$least" ] 2>/dev/null
}

# The toolkit opens addresses with the first xdg-open on PATH: a stand-in put in front of PATH
# records each address it is given, one a line, in the file $opened.
record_openings() {
    local opener_dir="$work_dir/opener"
    opened="$work_dir/opened"
    mkdir -p "$opener_dir"
    touch "$opened"
    chmod 666 "$opened"
    cat >"$opener_dir/xdg-open" <<SCRIPT
#!/bin/sh
printf '%s\n' "\$@" >>"$opened"
SCRIPT
    chmod +x "$opener_dir/xdg-open"
    export PATH="$opener_dir:$PATH"
}

# A program directory of its own, $program_dir, holding a copy of the built program, its
# installation file and a start-up picture in the banner's size, all grey $1 (as 303030).
make_program_dir() {
    program_dir="$work_dir/program"
    mkdir -p "$program_dir"
    cp "$build/app/dornavel" "$program_dir/dornavel" || fail "no copy of the program"
    probe greyjpeg "$program_dir/berechnung1.dat" 8x8 0 &&
        probe greyjpeg "$program_dir/berechnung13.dat" banner $((16#${1:0:2})) ||
        fail "no start-up files in $program_dir"
}

# Waits for the opener to be called, and fails unless it was given address $1 alone, also
# settle_s later.
expect_opening() {
    wait_for "the opener to be called with $1" test -s "$opened"
    sleep "$settle_s"
    [ "$(cat "$opened")" = "$1" ] ||
        fail "the opener got '$(cat "$opened")', not $1: $(cat "$work_dir/app.err" 2>/dev/null)"
}

# The colour scheme the programs started from now on run in, as a desktop gives it: light, the
# toolkit's own palette, or dark, qt6ct's shipped "darker" scheme as its custom palette.
use_colour_scheme() {
    case $1 in
    light)
        unset QT_QPA_PLATFORMTHEME
        ;;
    dark)
        mkdir -p "$XDG_CONFIG_HOME/qt6ct"
        cat >"$XDG_CONFIG_HOME/qt6ct/qt6ct.conf" <<CONFIG
[Appearance]
color_scheme_path=/usr/share/qt6ct/colors/darker.conf
custom_palette=true
style=Fusion
CONFIG
        export QT_QPA_PLATFORMTHEME=qt6ct
        ;;
    *) fail "unknown colour scheme '$1': light or dark" ;;
    esac
}

# The face of the dialog's window, RRGGBB, in screenshot $1: a point in its lower left corner,
# where no control is and the pointer does not rest.
dialog_face() {
    # shellcheck disable=SC2046
    probe pixelcolour "$1" $(in_screenshot $((X + 5)) $((Y + HEIGHT - 5)) 1 1 | cut -d' ' -f1,2)
}

# The link's colours in the area $2 (X Y WIDTH HEIGHT on the screen) of screenshot $1,
# "TEXT FACE RATIO": its text colour by its underline, its face and their contrast ratio.
link_colours() {
    # shellcheck disable=SC2046
    probe linkcolour "$1" $(in_screenshot $2) || fail "no link in $2 of $1"
}

# Prints "TEXT RATIO" of the link in area $3 of screenshot $2, in the state named $1, after checking
# that it stands on the dialog's face $4 and reads at 3:1 or more there.
readable_link() {
    local text face ratio
    read -r text face ratio <<<"$(link_colours "$2" "$3")"
    [ "$face" = "$4" ] || fail "$1: the link stands on $face, the dialog on $4"
    awk -v r="$ratio" 'BEGIN { exit !(r >= 3) }' || fail "$1: the link's $text reads at $ratio:1 on $face"
    echo "$text $ratio"
}

# Fails unless colour $2 of state $1 is $3, or $3 is "-".
expect_colour() {
    [ "$3" = - ] || [ "$2" = "$3" ] || fail "$1: the link painted $2, not $3"
}

# The maker's link through its states in run $1 on the dialog's face $2, against the colours
# expected at rest, hovered and visited ($3, $4, $5; "-" for any that reads): at rest in the
# screenshot $work_dir/$1-before.png the caller took, then under the pointer, then, after a click
# that reaches the opener, with the pointer away from it. Sets normal, hovered and visited to the
# colours painted, and normal_ratio, hovered_ratio and visited_ratio to their contrast.
check_link_states() {
    local run=$1 dialog=$2 maker
    maker=$(control_rect IDC_LINK_MAKER)
    read -r normal normal_ratio <<<"$(readable_link "$run at rest" "$work_dir/$run-before.png" \
        "$maker" "$dialog")"
    expect_colour "$run at rest" "$normal" "$3"

    # shellcheck disable=SC2046
    pointer_to $(control_point IDC_LINK_MAKER)
    sleep "$settle_s"
    screenshot "$work_dir/$run-hovered.png"
    read -r hovered hovered_ratio <<<"$(readable_link "$run hovered" "$work_dir/$run-hovered.png" \
        "$maker" "$dialog")"
    expect_colour "$run hovered" "$hovered" "$4"

    pointer_click left
    expect_opening http://www.lumtrax.example/

    # Away from the link, it paints in its base colour, which is now the visited one.
    pointer_to $((X + 5)) $((Y + HEIGHT / 2))
    sleep "$settle_s"
    screenshot "$work_dir/$run-after.png"
    read -r visited visited_ratio <<<"$(readable_link "$run visited" "$work_dir/$run-after.png" \
        "$maker" "$dialog")"
    expect_colour "$run visited" "$visited" "$5"
    [ "$visited" != "$normal" ] || fail "$run: the visited link keeps its colour at rest, $normal"
}

# Runs the build's probe $1 (dialogrect, pixelcount, inkpixels...) with arguments $2...: off
# the display, as the session's own user, at the toolkit's own scale.
probe() {
    local name=$1
    shift
    env -u QT_SCALE_FACTOR QT_QPA_PLATFORM=offscreen "$build/tests/e2e/probes/$name" "$@"
}

# Where control $1 lies in the converter's window, "X Y WIDTH HEIGHT" at scale 1, as the probe
# lays out the dialog: asked once a session and kept in a file, so that a script may learn the
# places before a start, and no probe runs between a start and what a test must see soon after.
control_layout() {
    local kept
    kept="$work_dir/layout/$(printf '%s' "$1" | sha256sum | cut -c1-16)"
    if [ ! -s "$kept" ]; then
        mkdir -p "$work_dir/layout"
        probe dialogrect "$1" >"$kept.new" 2>"$work_dir/dialogrect.err" ||
            fail "no place for control '$1': $(cat "$work_dir/dialogrect.err")"
        mv "$kept.new" "$kept"
    fi
    cat "$kept"
}

# Where control $1 of the converter's window lies on the screen, "X Y WIDTH HEIGHT", in the
# pixels the pointer moves by: $1 is a control's id by its name in the code (IDC_BANNER, from
# resources/resource.h), the text of a static text or a group box's caption, or "window". The
# window's place is X and Y, as start_converter sets them; a program started with QT_SCALE_FACTOR
# has its layout at that scale.
control_rect() {
    local left top width height scale=${QT_SCALE_FACTOR:-1}
    read -r left top width height <<<"$(control_layout "$1")"
    echo "$((X + left * scale)) $((Y + top * scale)) $((width * scale)) $((height * scale))"
}

# The area "X Y WIDTH HEIGHT" of the screen in a screenshot's pixels, which are finer than the
# pointer's on a scaled output (screenshot_scale).
in_screenshot() {
    local scale=${screenshot_scale:-1} left top width height
    read -r left top width height <<<"$*"
    echo "$((left * scale)) $((top * scale)) $((width * scale)) $((height * scale))"
}

# The banner's picture area, inside the template's sunken edge of two pixels: "X Y WIDTH HEIGHT"
# on the screen.
banner_picture_rect() {
    local left top width height edge=$((2 * ${QT_SCALE_FACTOR:-1}))
    read -r left top width height <<<"$(control_rect IDC_BANNER)"
    echo "$((left + edge)) $((top + edge)) $((width - 2 * edge)) $((height - 2 * edge))"
}

# The toolkit's colour behind tip texts.
tip_colour=ffffdc

# Tip pixels below and right of screen point $1 $2, where the toolkit shows a tip, in a new
# screenshot, $work_dir/tip.png.
tip_beside() {
    screenshot "$work_dir/tip.png"
    # shellcheck disable=SC2046
    probe pixelcount "$work_dir/tip.png" $tip_colour $(in_screenshot "$1" "$2" 400 60)
}

# Rests the pointer at screen point $1 $2. The toolkit shows tips once the pointer has moved in
# the window and rests: a small move away and back comes first.
pointer_rest() {
    pointer_to $(($1 + 1)) "$2"
    pointer_to "$1" "$2"
}

# Rests the pointer at screen point $1 $2 and prints the tip pixels beside it once a tip shows
# (more than 500), or the last count when none came.
rest_for_tip() {
    pointer_rest "$1" "$2"
    wait_for -q "a tip beside $1 $2" above 500 tip_beside "$1" "$2"
}

# The distinct colours that the banner's picture shows now, a little inside its area: a picture
# shows far more than a plain area with a few words.
banner_colours() {
    local left top width height inset=$((2 * ${QT_SCALE_FACTOR:-1}))
    read -r left top width height <<<"$(banner_picture_rect)"
    screenshot "$work_dir/banner.png"
    # shellcheck disable=SC2046
    probe colourcount "$work_dir/banner.png" $(in_screenshot $((left + inset)) $((top + inset)) \
        $((width - 2 * inset)) $((height - 2 * inset)))
}

# A checksum of what the screen shows now in the area "X Y WIDTH HEIGHT" ($1...): a condition
# for wait_for with prints_other_than, that the area changed.
area_sum() {
    local left top width height
    read -r left top width height <<<"$(in_screenshot "$@")"
    screenshot "$work_dir/area.png"
    convert "$work_dir/area.png" -crop "${width}x$height+$left+$top" +repage rgb:- | sha256sum
}

# A condition for wait_for: the screen's area "X Y WIDTH HEIGHT" ($2...) shows something other
# than checksum $1 (area_sum), the same for three looks in a row. Keeps its looks in area_looks.
area_changed_and_still() {
    local old=$1 now
    shift
    now=$(area_sum "$@")
    area_looks=("$now" "${area_looks[@]:0:2}")
    echo "$now"
    [ "$now" != "$old" ] && [ "${area_looks[1]:-}" = "$now" ] && [ "${area_looks[2]:-}" = "$now" ]
}

# A checksum of what the banner's picture area shows now: it changes with each rotation step.
banner_picture() {
    # shellcheck disable=SC2046
    area_sum $(banner_picture_rect)
}

# Runs command $3..., which opens a menu at screen point $1 $2 (the program's system menu, a
# list's drop-down), and waits until it shows there: the area below and right of the point
# changes. No display lists a shown menu alike (a Wayland compositor lists no popup).
open_menu() {
    local left=$1 top=$2 before
    shift 2
    before=$(area_sum "$left" "$top" 100 40)
    "$@"
    wait_for "a menu at $left $top" prints_other_than "$before" area_sum "$left" "$top" 100 40 >/dev/null
}

# A condition for wait_for: no window titled $1 is shown.
window_closed() { [ "$(window_count "$1")" = 0 ]; }

# The text of the focused field, through the clipboard. A marker put there first tells the
# field's copy from what the clipboard held before, however long the copy takes.
focused_text() {
    local marker="(nothing copied yet)" text
    set_clipboard "$marker"
    keys ctrl+a ctrl+c
    text=$(wait_for -q "the focused field's copy on the clipboard" \
        prints_other_than "$marker" clipboard_text) ||
        fail "the focused field copied nothing to the clipboard"
    printf '%s\n' "$text"
}

# The amount field's text and the result's, starting in the amount field (tab order: amount,
# input currency, result).
amount_and_result() {
    local amount
    amount=$(focused_text)
    keys Tab Tab
    echo "$amount $(focused_text)"
}

# Makes the package of cpack generator $1 from the build and prints its path; exactly one file
# named like $2 (a pattern) must come out.
make_package() {
    local made
    cpack -G "$1" --config "$build/CPackConfig.cmake" -B "$work_dir/packages" >"$work_dir/cpack.log" 2>&1 ||
        fail "cpack -G $1 failed: $(cat "$work_dir/cpack.log")"
    # shellcheck disable=SC2206
    made=("$work_dir"/packages/$2)
    [ ${#made[@]} = 1 ] && [ -f "${made[0]}" ] || fail "cpack -G $1 made $(ls "$work_dir/packages")"
    echo "${made[0]}"
}

# The middle of control $1 on the screen, "X Y".
control_point() {
    local left top width height
    read -r left top width height <<<"$(control_rect "$1")"
    echo "$((left + width / 2)) $((top + height / 2))"
}

# Waits for the converter to end by itself.
wait_for_exit() {
    wait_for "the converter to end" ended "$app_pid"
    wait "$app_pid"
    app_pid=
}
