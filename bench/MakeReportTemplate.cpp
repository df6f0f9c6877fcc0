// Makes a report template from the default one as the New Template wizard does, with
// per-file counts and costs by words.
// Usage: bench_MakeReportTemplate DEFAULT.dotx NEW.dotx
#include <QFileInfo>
#include <cstdio>

#include "office/automation/WordEngineApplication.h"
#include "reports/TemplateCreator.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s DEFAULT.dotx NEW.dotx\n", argv[0]);
        return 2;
    }
    const QFileInfo target(QString::fromLocal8Bit(argv[2]));
    const CReportTemplates folder(target.absolutePath());
    const auto problem = CTemplateCreator(folder, std::make_shared<office::automation::CEngineWordApplication>(),
                                          QString::fromLocal8Bit(argv[1]))
                             .Create({target.completeBaseName(), true, true, ReportBasis::Words});
    if (problem) std::fprintf(stderr, "%s\n", problem->toLocal8Bit().constData());
    return problem ? 1 : 0;
}
