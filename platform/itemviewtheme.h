// The style's theme for list entries, made ready before the program shows a window.
#pragma once

// On Windows the style makes a hidden helper window the first time it draws a selected list
// entry, as a dropped list does, and Wine activates that window as it is made: the list closed at
// once and the converter was left without the keyboard. Drawing one entry at start-up makes the
// helper before any window of the program is shown. Elsewhere it does nothing.
void PrepareItemViewTheme();
