#pragma once
#include <QString>

namespace engine::xls {

// Cell values as the binary workbook formats store them, old and new alike.

// An RK value: a 30-bit integer or the top 30 bits of a double, optionally divided by 100.
double RkValue(quint32 rk);
// The text of an error code ("#DIV/0!").
QString ErrorText(quint8 code);

}  // namespace engine::xls
