#include "engine/wordedit/PlainText.h"

#include <cstring>

namespace engine::wordedit {

namespace {

void Append(pugi::xml_node node, QString& text) {
    const char* name = node.name();
    if (std::strcmp(name, "w:t") == 0) {
        text += QString::fromUtf8(node.child_value());
        return;
    }
    if (std::strcmp(name, "w:tab") == 0 && std::strcmp(node.parent().name(), "w:r") == 0) text += u'\t';
    if (std::strcmp(name, "w:br") == 0 || std::strcmp(name, "w:cr") == 0) text += u'\n';
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) Append(child, text);
    if (std::strcmp(name, "w:p") == 0) text += u'\r';
}

}  // namespace

QString PlainText(pugi::xml_node first, pugi::xml_node last) {
    QString text;
    for (pugi::xml_node node = first; node; node = node.next_sibling()) {
        Append(node, text);
        if (node == last) break;
    }
    return text;
}

}  // namespace engine::wordedit
