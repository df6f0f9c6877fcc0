// Feeds arbitrary bytes to the Excel 97-2003 reader as the workbook stream of a valid
// compound file, so that the fuzzer spends its time in the BIFF records.
#include <QByteArray>

#include "engine/DocumentError.h"
#include "engine/cfb/CompoundFile.h"
#include "engine/cfb/CompoundFileWriter.h"
#include "engine/xls/XlsReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::CompoundFileWriter writer;
    writer.AddStream(QStringLiteral("Workbook"),
                     QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    try {
        engine::ReadXlsWorkbook(engine::CompoundFile(writer.Save()));
    } catch (const engine::DocumentError&) {
    }
    return 0;
}
