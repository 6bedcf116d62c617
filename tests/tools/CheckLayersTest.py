#!/usr/bin/env python3
"""tools/check-layers on small trees it writes itself: a sound one passes, and
each use the table does not allow (an include, a link, a source taken from
another folder) fails with its own line, and only that line."""
import pathlib
import subprocess
import sys
import tempfile
import unittest

CHECKER = pathlib.Path(sys.argv.pop(1)).resolve()

# platform/soap and services/transport may use what they use here;
# platform/soap may not use platform/sheet.
SOUND = {
    "platform/sheet/include/sheet/Workbook.h": "#pragma once\n",
    "platform/sheet/src/Workbook.cpp": '#include "sheet/Workbook.h"\n',
    "platform/sheet/CMakeLists.txt": "add_library(platform_sheet SHARED src/Workbook.cpp)\n",
    "platform/soap/include/soap/Envelope.h": "#pragma once\n#include <vector>\n",
    "platform/soap/src/Reader.h": "#pragma once\n",
    "platform/soap/src/Envelope.cpp": '#include "soap/Envelope.h"\n#include "Reader.h"\n'
                                      '#include "platform/soap/src/Reader.h"\n#include "moc_Envelope.cpp"\n',
    "platform/soap/CMakeLists.txt": "add_library(platform_soap SHARED src/Envelope.cpp)\n"
                                    "# target_link_libraries(platform_soap PRIVATE platform_sheet)\n"
                                    "target_link_libraries(platform_soap PUBLIC Qt6::Core)\n",
    "services/transport/Cargas.cpp": '#include "soap/Envelope.h"\n',
    "services/transport/CMakeLists.txt": "add_library(services_transport STATIC Cargas.cpp)\n"
                                         "target_link_libraries(services_transport\n"
                                         "  PUBLIC platform_soap)  # \"soap\" (platform_sheet)\n",
}

CASES = [
    ("sound tree", {}, []),
    ("include", {"platform/soap/src/Book.cpp": '// a line\n#include "sheet/Workbook.h"\n'},
     ["platform/soap/src/Book.cpp: includes sheet/Workbook.h (platform/soap may not use platform/sheet)"]),
    ("include from the root", {"services/transport/Sheet.h": '#pragma once\n#  include "platform/sheet/src/Workbook.cpp"\n'},
     ["services/transport/Sheet.h: includes platform/sheet/src/Workbook.cpp "
      "(services/transport may not use platform/sheet)"]),
    ("link", {"platform/soap/CMakeLists.txt": SOUND["platform/soap/CMakeLists.txt"]
              + "target_link_libraries(platform_soap\n  PRIVATE\n    platform_sheet)\n"},
     ["platform/soap/CMakeLists.txt:4: platform_soap links platform_sheet "
      "(platform/soap may not use platform/sheet)"]),
    ("source of another folder", {"services/transport/CMakeLists.txt": SOUND["services/transport/CMakeLists.txt"]
                                  + "target_sources(services_transport PRIVATE ../../platform/sheet/src/Workbook.cpp)\n"},
     ["services/transport/CMakeLists.txt:4: services_transport takes ../../platform/sheet/src/Workbook.cpp "
      "(services/transport may not use platform/sheet)"]),
    ("include folder of another folder", {"platform/soap/CMakeLists.txt": SOUND["platform/soap/CMakeLists.txt"]
                                          + "target_include_directories(platform_soap PRIVATE "
                                            "${CMAKE_SOURCE_DIR}/platform/sheet/include)\n"},
     ["platform/soap/CMakeLists.txt:4: platform_soap takes ${CMAKE_SOURCE_DIR}/platform/sheet/include "
      "(platform/soap may not use platform/sheet)"]),
]


class CheckLayers(unittest.TestCase):
    def test_cases(self):
        for name, changes, faults in CASES:
            with self.subTest(name), tempfile.TemporaryDirectory() as root:
                for path, text in {**SOUND, **changes}.items():
                    (pathlib.Path(root) / path).parent.mkdir(parents=True, exist_ok=True)
                    (pathlib.Path(root) / path).write_text(text)
                run = subprocess.run([sys.executable, CHECKER, root], capture_output=True, text=True)
                self.assertEqual(run.stdout.splitlines(), faults)
                self.assertEqual(run.returncode, 1 if faults else 0, run.stderr)


if __name__ == "__main__":
    unittest.main()
