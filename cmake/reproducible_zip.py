"""Rewrites a zip archive so that every build of a commit gives the same bytes: the entries in name
order, every timestamp at the given Unix time (as UTC), no extra fields (they carry owners and access
and change times) and one compression level. Usage: reproducible_zip.py ARCHIVE UNIX_TIME"""
import sys
import time
import zipfile


def rewrite(path, unix_time):
    stamp = time.gmtime(unix_time)[:6]
    with zipfile.ZipFile(path) as source:
        entries = sorted((info.filename, info, source.read(info)) for info in source.infolist())
    with zipfile.ZipFile(path, "w") as target:
        for name, original, data in entries:
            entry = zipfile.ZipInfo(name, date_time=stamp)
            entry.create_system = original.create_system
            entry.external_attr = original.external_attr  # the permissions the install rules set
            entry.compress_type = zipfile.ZIP_DEFLATED
            target.writestr(entry, data, compresslevel=9)


if __name__ == "__main__":
    rewrite(sys.argv[1], int(sys.argv[2]))
