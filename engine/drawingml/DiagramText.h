#pragma once
#include <QByteArray>
#include <QString>

#include "engine/package/OpcPackage.h"

namespace engine::drawingml {

// The text of a SmartArt diagram: the text bodies (dgm:t) of the points of its data model
// (dgm:dataModel), which is what the diagram shows and what the applications count. The
// drawing part (dsp:) holds a copy of the same text laid out in shapes and is not read, so the
// text counts once. Paragraphs are joined by '\r', points too.
QString ReadDiagramText(const QByteArray& dataModelXml, const QString& partName);

// The diagram text of a graphic frame's data model, named by its relationship (r:dm of
// dgm:relIds) from the part holding the frame; empty when the part is missing or damaged: a
// diagram is no reason to refuse the document around it.
QString DiagramTextOf(const OpcPackage& package, const QString& partName, const QString& dataRelationshipId);

}  // namespace engine::drawingml
