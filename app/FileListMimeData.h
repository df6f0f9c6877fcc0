#pragma once
#include <string>
#include <vector>

class QByteArray;
class QMimeData;

// The local files that a file manager put on a drag or on the clipboard: a "text/uri-list"
// or an "x-special/gnome-copied-files" list of file:// addresses, in their order. Plain text
// is never read as file names, and addresses of other kinds or hosts are skipped.
std::vector<std::string> LocalFilesFromMimeData(const QMimeData& data);

// The path of one file:// address as the bytes of the file name; empty for any other address.
std::string LocalPathFromUri(const QByteArray& uri);
