#pragma once
#include <QByteArray>
#include <vector>

#include "engine/model/WordModel.h"
#include "engine/odt/OdfHiddenStyles.h"

namespace engine::odt {

class OdfPackage;

// The headers and footers of an OpenDocument text, defined by its master pages (page
// styles) in styles.xml. Each master page is a section of its own, never linked to another:
// style:header / style:footer are the default ones, style:header-first the first page's and
// style:header-left those of left (even) pages. A first-page or left-page header exists only
// when the master page defines it; one with style:display="false" is not shown and is absent.
struct OdfMasterPages {
    std::vector<WordSection> sections;  // at least one
    std::vector<WordShape> shapes;      // every shape of every header and footer

    static OdfMasterPages Read(const QByteArray& stylesXml, const OdfPackage& package, const OdfHiddenStyles& styles,
                               qint64& spaceBudget);
    // A document without styles.xml: one section with empty headers and footers.
    static OdfMasterPages WithoutStyles();
};

}  // namespace engine::odt
