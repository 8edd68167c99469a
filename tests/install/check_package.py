#!/usr/bin/env python3
"""Builds the .deb from a build folder and checks what a person would install: the files, the
package fields and dependencies, and that `cmake --install` lays out the same tree."""

import os
import subprocess
import sys
import tempfile
import unittest

BUILD_DIR = os.environ.get("VORNAXEL_BUILD_DIR", "")
LIB_DIR = os.environ.get("VORNAXEL_INSTALL_LIBDIR", "lib")
APP_ID = "com.vornaxel.Vornaxel"
# Where the installed program opens its network module from.
NETWORK_MODULE = f"usr/{LIB_DIR}/vornaxel/libvornaxel-network.so"

EXPECTED_FILES = {
    "usr/bin/vornaxel",
    NETWORK_MODULE,
    f"usr/share/applications/{APP_ID}.desktop",
    f"usr/share/metainfo/{APP_ID}.metainfo.xml",
} | {f"usr/share/icons/hicolor/{s}x{s}/apps/{APP_ID}.png" for s in (16, 32, 48, 64, 128, 256)}

# Libraries the program and its network module link; the package must name each (found by
# dpkg-shlibdeps), plus the X11 platform plugin Qt loads at run time.
EXPECTED_DEPENDS = ["libc6", "libqt6core6", "libqt6gui6", "libqt6network6", "libqt6widgets6",
                    "libstdc++6", "zlib1g", "qt6-qpa-plugins"]


def run(*args, **kwargs):
    return subprocess.run(args, check=True, capture_output=True, text=True, **kwargs).stdout


def files_under(root):
    found = set()
    for folder, _, names in os.walk(root):
        for name in names:
            found.add(os.path.relpath(os.path.join(folder, name), root))
    return found


class Package(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.work = tempfile.TemporaryDirectory()
        run("cpack", "-G", "DEB", "-B", cls.work.name,
            "--config", os.path.join(BUILD_DIR, "CPackConfig.cmake"))
        debs = [n for n in os.listdir(cls.work.name) if n.endswith(".deb")]
        assert len(debs) == 1, debs
        cls.deb = os.path.join(cls.work.name, debs[0])
        cls.fields = {}
        for line in run("dpkg-deb", "-f", cls.deb).splitlines():
            if not line.startswith(" ") and ":" in line:
                key, value = line.split(":", 1)
                cls.fields[key] = value.strip()
        cls.unpacked = os.path.join(cls.work.name, "root")
        run("dpkg-deb", "-x", cls.deb, cls.unpacked)

    @classmethod
    def tearDownClass(cls):
        cls.work.cleanup()

    def test_holds_the_program_its_entries_and_icons_and_nothing_else(self):
        self.assertEqual(files_under(self.unpacked), EXPECTED_FILES)

    def test_names_its_real_dependencies(self):
        depends = [d.strip().split(" ")[0] for d in self.fields.get("Depends", "").split(",")]
        for package in EXPECTED_DEPENDS:
            self.assertIn(package, depends)
        # Downloads go through Qt; nothing may pull a second HTTP stack back in.
        self.assertFalse([d for d in depends if d.startswith("libcurl")], depends)
        # Versions come from the libraries' symbol files, not from guesses.
        self.assertRegex(self.fields["Depends"], r"libqt6widgets6 \(>= [0-9.]+\)")

    def test_carries_the_fields_a_software_centre_shows(self):
        self.assertEqual(self.fields.get("Package"), "vornaxel")
        self.assertEqual(self.fields.get("Section"), "utils")
        self.assertRegex(self.fields.get("Maintainer", ""), r"^.+ <[^@ ]+@[^@ ]+>$")
        self.assertTrue(self.fields.get("Description"))
        self.assertEqual(self.fields.get("Architecture"), run("dpkg", "--print-architecture").strip())

    def test_program_is_stripped_and_executable(self):
        program = os.path.join(self.unpacked, "usr/bin/vornaxel")
        self.assertTrue(os.access(program, os.X_OK))
        self.assertNotIn("with debug_info", run("file", program))
        self.assertNotIn("with debug_info", run("file", os.path.join(self.unpacked, NETWORK_MODULE)))

    def test_network_library_stays_out_of_the_program_and_in_its_module(self):
        def needed(path):
            return run("readelf", "-d", os.path.join(self.unpacked, path))
        self.assertNotIn("libQt6Network", needed("usr/bin/vornaxel"))
        self.assertIn("libQt6Network", needed(NETWORK_MODULE))


class InstallTree(unittest.TestCase):
    def test_cmake_install_lays_out_what_the_program_recognises_as_installed(self):
        with tempfile.TemporaryDirectory() as prefix:
            run("cmake", "--install", BUILD_DIR, "--prefix", prefix)
            expected = {f.replace("usr/", "", 1) for f in EXPECTED_FILES}
            self.assertEqual(files_under(prefix), expected)

    def test_the_makers_tool_installs_only_on_request(self):
        with tempfile.TemporaryDirectory() as prefix:
            run("cmake", "--install", BUILD_DIR, "--prefix", prefix, "--component", "maker")
            self.assertEqual(files_under(prefix), {"bin/vornaxel-settings"})


if __name__ == "__main__":
    unittest.main(verbosity=2)
