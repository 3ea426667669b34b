// The banner's picture area: a static control with a sunken edge that paints the current banner
// picture stretched over its whole client area, or its text while it has no picture. It takes no
// mouse input: the dialog under it handles the pointer and the clicks.
#pragma once

#include "image/dib.h"

#include <QLabel>

#include <filesystem>
#include <memory>
#include <string>

class TemplateDialog;

class CPicStatic : public QLabel
{
    Q_OBJECT

public:
    CPicStatic();
    ~CPicStatic() override;

    // Takes over the dialog's template control id with its text, alignment, edge and mouse
    // pass-through (see TemplateDialog::ReplaceDlgItem).
    bool SubclassDlgItem(int id, TemplateDialog& dialog);

    // Releases the picture on show, then takes the JPEG picture at path in its place (none when it
    // does not decode), and repaints.
    void LoadPicture(const std::filesystem::path& path);

    // The address a click on the banner opens.
    std::string m_strTarget;
    // The picture on show, or null; replacing it releases the old one.
    std::unique_ptr<_TDIB> m_pPicture;

protected:
    void paintEvent(QPaintEvent* event) override;
};
