/*
 * Skips leading blanks and as many characters as the keyword has, then blanks again, and returns
 * the text up to the next blank.
 */
#include "text/MergeFieldName.h"

QString MergeFieldName(const QString& code) {
    static const QString kKeyword = QStringLiteral("MERGEFIELD");
    if (!code.contains(kKeyword)) return {};
    QString rest = code;
    while (!rest.isEmpty() && rest.front().isSpace()) rest.remove(0, 1);
    rest = rest.mid(kKeyword.size());
    while (!rest.isEmpty() && rest.front().isSpace()) rest.remove(0, 1);
    const qsizetype blank = rest.indexOf(u' ');
    return blank < 0 ? QString() : rest.left(blank);
}
