"""Reading a Windows executable's header and resources from its file, as the loader does."""
import struct

MACHINES = {0x014C: "x86", 0x8664: "amd64"}  # IMAGE_FILE_MACHINE_I386, _AMD64
RT_MANIFEST = 24
EXPORT_DIRECTORY, RESOURCE_DIRECTORY = 0, 2  # indices of the export and resource tables among the data directories


class PeFile:
    def __init__(self, path):
        with open(path, "rb") as exe:
            self.data = exe.read()
        header = struct.unpack_from("<I", self.data, 0x3C)[0]
        if self.data[header:header + 4] != b"PE\0\0":
            raise ValueError(f"{path} is not a PE file")
        self.machine, sections, _, _, _, optional_size, _ = struct.unpack_from("<HHIIIHH", self.data, header + 4)
        optional = header + 24
        magic = struct.unpack_from("<H", self.data, optional)[0]
        directories = optional + (96 if magic == 0x10B else 112)  # PE32 or PE32+
        self.exports_rva = struct.unpack_from("<I", self.data, directories + 8 * EXPORT_DIRECTORY)[0]
        self.resources_rva = struct.unpack_from("<I", self.data, directories + 8 * RESOURCE_DIRECTORY)[0]
        self.sections = []
        for index in range(sections):
            entry = optional + optional_size + 40 * index
            virtual_size, rva, raw_size, raw_offset = struct.unpack_from("<IIII", self.data, entry + 8)
            self.sections.append((rva, max(virtual_size, raw_size), raw_offset))

    @property
    def architecture(self):
        """The processor the code is for, named as manifests name it."""
        return MACHINES.get(self.machine, hex(self.machine))

    def _offset(self, rva):
        for start, size, raw in self.sections:
            if start <= rva < start + size:
                return raw + rva - start
        raise ValueError(f"RVA {rva:#x} lies in no section")

    def exports(self):
        """The names the file exports, as GetProcAddress finds them."""
        if not self.exports_rva:
            return set()
        table = self._offset(self.exports_rva)
        count, names_rva = struct.unpack_from("<I4xI", self.data, table + 24)
        names = self._offset(names_rva)
        result = set()
        for index in range(count):
            start = self._offset(struct.unpack_from("<I", self.data, names + 4 * index)[0])
            result.add(self.data[start:self.data.index(b"\0", start)].decode("ascii"))
        return result

    def _entries(self, directory):
        """A resource directory's entries as (id or name offset, is_directory, offset in the table)."""
        named, numbered = struct.unpack_from("<HH", self.data, directory + 12)
        for index in range(named + numbered):
            name, target = struct.unpack_from("<II", self.data, directory + 16 + 8 * index)
            yield name, bool(target & 0x80000000), target & 0x7FFFFFFF

    def resource(self, kind, ident):
        """The bytes of a resource given by numeric type and id, in its first language; None if absent."""
        if not self.resources_rva:
            return None
        table = self._offset(self.resources_rva)
        level = table
        for wanted in (kind, ident, None):
            found = [(sub, offset) for name, sub, offset in self._entries(level) if wanted is None or name == wanted]
            if not found:
                return None
            is_directory, offset = found[0]
            if not is_directory:
                rva, size = struct.unpack_from("<II", self.data, table + offset)
                return self.data[self._offset(rva):self._offset(rva) + size]
            level = table + offset
        return None
