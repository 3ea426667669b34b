// Whether the toolkit runs natively on Wayland, where the compositor, not the program, places
// windows and carries drags: a few stand-ins work around what Wayland does not offer.
#pragma once

bool RunsOnWayland();
