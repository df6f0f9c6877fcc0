#include "engine/wordedit/TextRun.h"

namespace engine::wordedit {

pugi::xml_node InsertTextRun(pugi::xml_node parent, pugi::xml_node before, pugi::xml_node format, const QString& text) {
    pugi::xml_node run = before ? parent.insert_child_before("w:r", before) : parent.append_child("w:r");
    if (format) run.append_copy(format);
    QString pending;
    const auto flush = [&] {
        if (pending.isEmpty()) return;
        pugi::xml_node t = run.append_child("w:t");
        t.append_attribute("xml:space").set_value("preserve");
        t.text().set(pending.toStdString().c_str());
        pending.clear();
    };
    for (const QChar c : text) {
        if (c == u'\t' || c == u'\n' || c == u'\r' || c == u'\v') {
            flush();
            run.append_child(c == u'\t' ? "w:tab" : "w:br");
        } else {
            pending += c;
        }
    }
    flush();
    return run;
}

}  // namespace engine::wordedit
