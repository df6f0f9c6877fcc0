#pragma once
#include "engine/xml/XmlStreamReader.h"

namespace engine::docx {

// The value of an on/off property element the reader stands on, such as <w:vanish/> or
// <w:titlePg w:val="0"/>: present without a value means on.
bool IsOn(const xml::XmlStreamReader& reader);
// An on/off attribute of the element the reader stands on: absent means off.
bool IsOn(const xml::XmlStreamReader& reader, QStringView attribute);

}  // namespace engine::docx
