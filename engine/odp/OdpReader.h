#pragma once
#include <QByteArray>

#include "engine/model/PresentationModel.h"
#include "engine/package/ZipArchive.h"

namespace engine {

namespace odt {
class OdfPackage;
}

// Reads an OpenDocument presentation (odp, otp) into the presentation model: every page
// (hidden ones too, as in pptx) with its drawing shapes, tables and objects, and its notes
// page. The footer and a typed date that a page names (presentation:use-footer-name,
// use-date-time-name) are shown by the master's placeholders; as a pptx keeps them on each
// slide, the page gets a placeholder with their text unless its style hides them, and its
// notes page one with the header. Throws DocumentError when the package is not a readable
// OpenDocument presentation.
PresentationModel ReadOdpPresentation(const odt::OdfPackage& package);
PresentationModel ReadOdpPresentation(const QByteArray& fileBytes);

}  // namespace engine
