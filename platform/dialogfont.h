// The fonts dialogs draw their texts in. A template's face is taken where the toolkit can draw
// it as a scalable text face; where it cannot (a raster face, a face the system lacks), the face
// the system puts in its place or one of the usual dialog faces, never a symbol or mathematics
// face, which would leave fields empty and cut the window short.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// The command line to make the application object with, argv's arguments and a null pointer. On
// Windows it names the system's GDI as the toolkit's text renderer, which the dialog units were
// made for and which smooths text as the system is set, unless the user names a platform
// (-platform, QT_QPA_PLATFORM); elsewhere it is argv's.
std::vector<char*> ToolkitArguments(int argc, char* argv[]);

// The font for a dialog template's face and point size.
QFont DialogFont(const QString& face, int pointSize);

// Gives the application's own font (message boxes, menus, tool tips) a drawable face the same way.
void MakeApplicationFontDrawable();

// Whether the toolkit knows the family as a smoothly scalable, proportional face with Latin
// letters that is neither a symbol face nor a mathematics face.
bool IsDrawableTextFace(const QString& family);

// The first of candidates that drawable accepts, else the first such of the system's families,
// which are listed only then; the empty text when none is.
QString FirstDrawableFace(const QStringList& candidates,
                          const std::function<QStringList()>& families,
                          const std::function<bool(const QString&)>& drawable);
