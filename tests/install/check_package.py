#!/usr/bin/env python3
"""Builds the .deb from a build folder and checks what a person would install: the files, the
package fields and dependencies, what lintian says of it, and that `cmake --install` lays out
the same tree."""

import gzip
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

BUILD_DIR = os.environ.get("VORNAXEL_BUILD_DIR", "")
LIB_DIR = os.environ.get("VORNAXEL_INSTALL_LIBDIR", "lib")
# Optimised builds take Debian's hardening flags; sanitizer and debug builds do not.
HARDENED = os.environ.get("VORNAXEL_HARDENED", "1") == "1"
APP_ID = "com.vornaxel.Vornaxel"
# Where the installed program opens its network module from.
NETWORK_MODULE = f"usr/{LIB_DIR}/vornaxel/libvornaxel-network.so"

COPYRIGHT = "usr/share/doc/vornaxel/copyright"
CHANGELOG = "usr/share/doc/vornaxel/changelog.gz"
MANUAL = "usr/share/man/man1/vornaxel.1.gz"
SERVICE_UNIT = "usr/lib/systemd/system/vornaxel-serve.service"

EXPECTED_FILES = {
    "usr/bin/vornaxel",
    NETWORK_MODULE,
    f"usr/share/applications/{APP_ID}.desktop",
    f"usr/share/metainfo/{APP_ID}.metainfo.xml",
    COPYRIGHT,
    CHANGELOG,
    MANUAL,
    SERVICE_UNIT,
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
        cls.control = os.path.join(cls.work.name, "control")
        run("dpkg-deb", "-e", cls.deb, cls.control)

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

    def test_suggests_the_wayland_platform(self):
        suggests = [d.strip() for d in self.fields.get("Suggests", "").split(",")]
        self.assertIn("qt6-wayland", suggests)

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

    def maintainer_scripts(self):
        for name in ("preinst", "postinst", "prerm", "postrm", "triggers"):
            path = os.path.join(self.control, name)
            if os.path.exists(path):
                with open(path, encoding="utf-8") as script:
                    yield name, script.read()

    def test_no_maintainer_script_runs_ldconfig(self):
        # The network module lies outside the linker's search path; nothing to cache.
        for name, script in self.maintainer_scripts():
            self.assertNotIn("ldconfig", script, name)

    def test_service_runs_the_packaged_program_and_is_left_for_the_administrator_to_start(self):
        with open(os.path.join(self.unpacked, SERVICE_UNIT), encoding="utf-8") as f:
            program = re.search(r"(?m)^ExecStart=(/\S+)", f.read()).group(1)
        self.assertTrue(os.access(os.path.join(self.unpacked, program.lstrip("/")), os.X_OK),
                        program)
        # Serving HTTP is a choice: installing neither enables the service nor starts it.
        for name, script in self.maintainer_scripts():
            self.assertNotRegex(script, r"systemctl|deb-systemd-invoke|deb-systemd-helper\s+enable",
                                name)

    def test_copyright_is_machine_readable_and_covers_every_file(self):
        with open(os.path.join(self.unpacked, COPYRIGHT), encoding="utf-8") as f:
            paragraphs = [p for p in f.read().split("\n\n") if p.strip()]
        self.assertRegex(paragraphs[0], r"(?m)^Format: https://www\.debian\.org/doc/"
                                        r"packaging-manuals/copyright-format/1\.0/$")
        self.assertRegex(paragraphs[0], r"(?m)^Upstream-Contact: .+ <[^@ ]+@[^@ ]+>$")
        files = [p for p in paragraphs if p.startswith("Files:")]
        self.assertTrue(files and re.search(r"(?m)^Files: \*$", files[0]), paragraphs)
        for paragraph in files:
            self.assertRegex(paragraph, r"(?m)^Copyright: \S")
            licence = re.search(r"(?m)^License: (\S+)$", paragraph)
            self.assertTrue(licence, paragraph)
            # A licence named without its text needs a stand-alone paragraph that holds it.
            self.assertTrue([p for p in paragraphs
                             if p.startswith(f"License: {licence.group(1)}\n ")], paragraphs)

    def test_changelog_is_compressed_for_reproducible_builds_and_names_this_version(self):
        path = os.path.join(self.unpacked, CHANGELOG)
        with open(path, "rb") as f:
            header = f.read(10)
        # gzip -n: no stored file name (FLG.FNAME) and no time stamp (MTIME zero).
        self.assertEqual(header[:2], b"\x1f\x8b")
        self.assertFalse(header[3] & 0x08, "file name stored")
        self.assertEqual(header[4:8], b"\0\0\0\0", "time stamp stored")
        with gzip.open(path, "rt", encoding="utf-8") as f:
            first = f.readline()
        self.assertEqual(first.split(" ")[:2], ["vornaxel", f"({self.fields['Version']})"])

    def test_manual_page_renders_without_warnings_and_covers_the_command_line(self):
        if not shutil.which("man"):
            self.skipTest("man is not installed (lintian, which install-deps.sh installs, brings it)")
        env = dict(os.environ, LC_ALL="C.UTF-8", MANWIDTH="80")
        page = subprocess.run(["man", "--warnings", "-l", os.path.join(self.unpacked, MANUAL)],
                              capture_output=True, text=True, env=env, check=True)
        self.assertEqual(page.stderr, "")
        for section in ("NAME", "SYNOPSIS", "OPTIONS", "EXIT STATUS", "ENVIRONMENT", "FILES"):
            self.assertRegex(page.stdout, rf"(?m)^{section}$")
        for option in ("--print", "--gbk", "--image", "--gender", "--profession", "--since",
                       "--opinion", "--event", "--hobby", "--help", "--version", "--style",
                       "--answer", "--list-styles", "--check-style", "QT_QPA_PLATFORM",
                       "SetConfig.ini", "styles/", "vornaxel.ini"):
            self.assertIn(option, page.stdout)

    def test_lintian_finds_no_error_warning_or_missing_hardening(self):
        lintian = shutil.which("lintian")
        if not lintian:
            self.skipTest("lintian is not installed (scripts/install-deps.sh installs it)")
        result = subprocess.run([lintian, "--display-info", "--tag-display-limit", "0", self.deb],
                                capture_output=True, text=True)
        # 0: clean, 1: tags at or above the failing level; anything else is lintian failing.
        self.assertIn(result.returncode, (0, 1), result.stderr)
        # Missing hardening is only information to lintian, but a build flag lost on the way.
        tags = [line for line in result.stdout.splitlines()
                if line.startswith(("E:", "W:")) or (HARDENED and ": hardening-no-" in line)]
        self.assertEqual(tags, [], "\n" + result.stdout)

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
