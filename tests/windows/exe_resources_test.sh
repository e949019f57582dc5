#!/usr/bin/env bash
# What Windows shows of brivanto.exe before it runs: the icon (the
# installer's too), the version details, the application manifest, a GUI
# program (no console window) and no DLL beyond Windows' own.
#   exe_resources_test.sh brivanto.exe brivanto.ico version installer.exe
set -euo pipefail
exe=$1 ico=$2 version=$3 installer=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

bash "$(dirname "$0")/exe_icon.sh" "$exe" "$ico"
# The installer shows the same icon.
bash "$(dirname "$0")/exe_icon.sh" "$installer" "$ico"

# The version resource's strings, UTF-16 on disk.
wrestool -x --type=16 --raw -o "$work/version.bin" "$exe"
[ -s "$work/version.bin" ] || fail "no version resource in $exe"
strings=$(tr -d '\0' <"$work/version.bin")
for field in "FileVersion$version" "ProductVersion$version" "ProductNameBrivanto" \
             "OriginalFilenamebrivanto.exe"; do
    grep -aq "$field" <<<"$strings" || fail "version resource lacks $field"
done

# The manifest: one, under the id Windows looks for (1), well-formed, with
# the DPI awareness the toolkit sets too and the supported systems.
manifests=$(wrestool -l --type=24 "$exe")
[ "$(grep -c . <<<"$manifests")" -eq 1 ] && grep -q -- "--name=1 " <<<"$manifests" \
    || fail "want one manifest, id 1: ${manifests:-none}"
wrestool -x --type=24 --name=1 --raw -o "$work/manifest.xml" "$exe"
python3 - "$work/manifest.xml" <<'PYTHON' || fail "the manifest is wrong"
import sys
import xml.etree.ElementTree as ET

v1, v3 = "urn:schemas-microsoft-com:asm.v1", "urn:schemas-microsoft-com:asm.v3"
compat = "urn:schemas-microsoft-com:compatibility.v1"
settings2005 = "http://schemas.microsoft.com/SMI/2005/WindowsSettings"
settings2016 = "http://schemas.microsoft.com/SMI/2016/WindowsSettings"
root = ET.parse(sys.argv[1]).getroot()
def text(path):
    found = root.find(path)
    return None if found is None else (found.text or "").strip()
def want(what, have, expected):
    if have != expected:
        sys.exit(f"{what} is {have!r}, want {expected!r}")
want("root", root.tag, f"{{{v1}}}assembly")
want("manifestVersion", root.get("manifestVersion"), "1.0")
identity = root.find(f"{{{v1}}}assemblyIdentity")
want("assembly architecture", identity is not None and identity.get("processorArchitecture"), "amd64")
windows = f"{{{v3}}}application/{{{v3}}}windowsSettings"
want("dpiAwareness", text(f"{windows}/{{{settings2016}}}dpiAwareness"), "PerMonitorV2")
want("dpiAware", text(f"{windows}/{{{settings2005}}}dpiAware"), "true/pm")
level = root.find(f".//{{{v3}}}requestedExecutionLevel")
want("execution level", level is not None and level.get("level"), "asInvoker")
systems = {os.get("Id") for os in root.iter(f"{{{compat}}}supportedOS")}
want("supported systems (Windows 10 and 11)", systems, {"{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"})
PYTHON

headers=$(x86_64-w64-mingw32-objdump -p "$exe")
grep -q 'Subsystem.*(Windows GUI)' <<<"$headers" || fail "not a GUI-subsystem program"
dlls=$(grep -o 'DLL Name: .*' <<<"$headers" | cut -d' ' -f3 | tr 'A-Z' 'a-z' | sort -u)
foreign=$(grep -Ei 'qt6|libstdc|libgcc|winpthread|mingw' <<<"$dlls" || true)
[ -z "$foreign" ] || fail "needs DLLs that Windows lacks: $foreign"
echo "icon, version $version, manifest, GUI subsystem; imports: $(tr '\n' ' ' <<<"$dlls")"
