// The toolkit's own texts (context menus of text fields, standard buttons) in German, so that
// everything the user sees speaks the program's language.
#pragma once

class QCoreApplication;

// Loads the toolkit's German translation when it is installed; returns whether it was.
bool InstallGermanToolkitTexts(QCoreApplication& application);
