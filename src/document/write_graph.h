// The curve of a function shape in a document: the sampled runs through the
// writer's path buffer as tpic path specials.
#pragma once

#include "document/document_writer.h"
#include "document/writer.h"

// Emits the curve of a ShapeKind::Function shape; the caller has written its pen width and opened
// its colour group. Nothing for an empty definition or a zero unit length.
void writeGraph(DocumentWriter& writer, const Shape& shape);

// The writer context for real documents: function shapes get their curves.
WriterContext documentWriterContext(const Settings& settings, const TexColorTable& colors);
