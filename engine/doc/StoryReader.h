#pragma once
#include <QString>
#include <optional>
#include <vector>

#include "engine/doc/DocumentText.h"

namespace engine::doc {

// An object anchored in a story: the special character 0x01, usually the result of an
// EMBED or LINK field.
struct InlineObject {
    enum class Kind { Embedded, Linked, Picture };
    Kind kind = Kind::Picture;
    QString fieldClass;                  // the class name written in the field code
    std::optional<quint32> poolStorage;  // number of the object's storage "ObjectPool/_<n>"
};

struct StoryContent {
    QString text;
    std::vector<InlineObject> objects;
};

// Turns a range of character positions into text as the model keeps it: field codes and
// deleted revisions left out, field results kept, Word's special characters mapped to the
// model's conventions, and the objects anchored in the range collected.
class StoryReader {
public:
    explicit StoryReader(const DocumentText& text) : m_text(text) {}

    StoryContent Read(qint64 cpStart, qint64 cpEnd) const;

private:
    struct OpenField {
        QString code;
        bool inResult = false;
        qint64 separatorCp = -1;
        qsizetype resultStart = 0;  // the length of the text where its result begins
    };
    InlineObject ObjectAt(qint64 cp, const OpenField* field) const;

    const DocumentText& m_text;
};

}  // namespace engine::doc
