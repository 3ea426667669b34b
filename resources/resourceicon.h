// Icons kept as resources, addressed by their numeric identifier.
#pragma once

#include <QIcon>

// The icon with the given identifier, with every image size the resource holds.
QIcon LoadIconResource(int id);
