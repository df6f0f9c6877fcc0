#include "text/EquationField.h"

namespace {

// The position after the parenthesis that closes the one at open, or -1.
qsizetype AfterClosingParenthesis(QStringView code, qsizetype open) {
    int depth = 0;
    for (qsizetype at = open; at < code.size(); ++at) {
        if (code[at] == u'\\') {
            ++at;  // an escaped character, such as \( or \,
        } else if (code[at] == u'(') {
            ++depth;
        } else if (code[at] == u')' && --depth == 0) {
            return at + 1;
        }
    }
    return -1;
}

// The last argument of the list between the parentheses, without escapes: the base of an
// overstrike whose first arguments are the ruby.
QString LastArgument(QStringView arguments) {
    qsizetype start = 0;
    int depth = 0;
    for (qsizetype at = 0; at < arguments.size(); ++at) {
        const QChar c = arguments[at];
        if (c == u'\\') {
            ++at;
        } else if (c == u'(') {
            ++depth;
        } else if (c == u')') {
            --depth;
        } else if (depth == 0 && (c == u',' || c == u';')) {
            start = at + 1;
        }
    }
    QString base;
    const QStringView last = arguments.sliced(start);
    for (qsizetype at = 0; at < last.size(); ++at) {
        if (last[at] == u'\\' && at + 1 < last.size()) ++at;
        base += last[at];
    }
    return base.trimmed();
}

}  // namespace

QString EquationFieldBaseText(QStringView code) {
    const QStringView trimmed = code.trimmed();
    if (!trimmed.startsWith(u"EQ", Qt::CaseInsensitive) || (trimmed.size() > 2 && !trimmed[2].isSpace())) return {};
    const qsizetype overstrike = trimmed.indexOf(u"\\o", 0, Qt::CaseInsensitive);
    if (overstrike < 0) return {};
    const qsizetype open = trimmed.indexOf(u'(', overstrike);
    if (open < 0) return {};
    const qsizetype end = AfterClosingParenthesis(trimmed, open);
    if (end < 0) return {};
    return LastArgument(trimmed.sliced(open + 1, end - open - 2));
}
