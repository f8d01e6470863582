#pragma once
// Whether the bytes of a module file make a shared library this program can load. Checked before
// the loader maps the file: a copy cut short would be mapped past its end and end the run with
// SIGBUS, and a module needing the address sanitizer's runtime ends it from inside the loader.
#include <string>
#include <string_view>

namespace fw::sound_module {

// Why the module cannot be loaded, in words for a warning ("is not an ELF file", "is cut short:
// ..."); empty when it can: an ELF shared library of the program's own class, data encoding and
// machine, whose every loadable segment lies inside the file and, in address order and apart from
// the others, in memory at an address in step with its file offset; with one dynamic section, at the
// address its file offset gives, whose every table lies in the module's memory; whose part made
// read-only after relocation lies in one loadable segment, ahead of the data the module writes; and
// which needs no runtime that must be in the program from its start. The loader trusts all of these
// and ends the run on any of them.
std::string WhyNotLoadable(std::string_view image);

}  // namespace fw::sound_module
