// The link control as screen readers see it: a link, named by its display text.
#pragma once

// Registers the link control's accessible interface with the toolkit; later calls do nothing.
void InstallLinkAccessibility();
