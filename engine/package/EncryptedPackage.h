#pragma once

namespace engine {

class CompoundFile;

// An Office Open XML package saved with a password is a compound file that holds the package
// encrypted. It cannot be read; wherever such a file is met it is refused with one message.
bool IsEncryptedPackage(const CompoundFile& file);
[[noreturn]] void RefuseEncryptedPackage();

}  // namespace engine
