// SPDX-License-Identifier: MIT
/* Installs the loopback test driver on a root-enumerated device through the
 * device installation service, the way a driver package is installed, and
 * removes it again without leaving the device, the service, the driver file
 * or the copied INF behind.
 *
 *   loopback_install install [INF]   (INF: vexa36_loopback.inf beside this program)
 *   loopback_install remove
 *
 * `install` first removes what an interrupted run may have left, and returns
 * only when the device interface is present, so that the next program finds
 * the driver at once. */
#include <windows.h>
/* The device installation headers need windows.h first. */
#include <newdev.h>
#include <setupapi.h>
#include <stdio.h>
#include <string.h>

#include "loopback_protocol.h"

#define SERVICE_NAME "vexa36_loopback"
#define DRIVER_FILE "vexa36_loopback.sys"
#define INF_FILE "vexa36_loopback.inf"
#define INSTANCE_ID "ROOT\\VEXA36_LOOPBACK\\0000"
#define SETTLE_TIMEOUT_MS 15000
#define POLL_INTERVAL_MS 20

static const GUID kInterfaceClass = LOOPBACK_INTERFACE_CLASS_INIT;

/* Prints what failed with the system's error, which is all a person running
 * a test setup needs to find the cause. Returns 0 for `return fail(...)`. */
static int fail(const char* what) {
  const DWORD error = GetLastError();
  char text[256] = "";
  FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, NULL, error, 0, text,
                 sizeof text, NULL);
  text[strcspn(text, "\r\n")] = '\0';
  fprintf(stderr, "loopback_install: %s failed: error 0x%08lx %s\n", what, error, text);
  return 0;
}

static double milliseconds_since(LARGE_INTEGER start) {
  LARGE_INTEGER now, frequency;
  QueryPerformanceCounter(&now);
  QueryPerformanceFrequency(&frequency);
  return 1000.0 * (double)(now.QuadPart - start.QuadPart) / (double)frequency.QuadPart;
}

/* ---- Looking things up ---- */

static int interface_present(void) {
  HDEVINFO set =
      SetupDiGetClassDevsA(&kInterfaceClass, NULL, NULL, DIGCF_PRESENT | DIGCF_DEVICEINTERFACE);
  if (set == INVALID_HANDLE_VALUE) return 0;
  SP_DEVICE_INTERFACE_DATA member = {.cbSize = sizeof member};
  const BOOL found = SetupDiEnumDeviceInterfaces(set, NULL, &kInterfaceClass, 0, &member);
  SetupDiDestroyDeviceInfoList(set);
  return found;
}

/* The driver host starts the device (and so enables its interface) or takes
 * it away a moment after the installation service returns. */
static int wait_for_interface(int wanted) {
  for (DWORD waited = 0; waited < SETTLE_TIMEOUT_MS; waited += POLL_INTERVAL_MS) {
    if (interface_present() == wanted) return 1;
    Sleep(POLL_INTERVAL_MS);
  }
  fprintf(stderr, "loopback_install: the device interface %s did not %s within %d s\n",
          LOOPBACK_INTERFACE_CLASS_TEXT, wanted ? "appear" : "go away", SETTLE_TIMEOUT_MS / 1000);
  return 0;
}

static int has_loopback_hardware_id(HDEVINFO set, SP_DEVINFO_DATA* device) {
  char ids[512];
  if (!SetupDiGetDeviceRegistryPropertyA(set, device, SPDRP_HARDWAREID, NULL, (BYTE*)ids,
                                         sizeof ids - 2, NULL)) {
    return 0;
  }
  ids[sizeof ids - 2] = ids[sizeof ids - 1] = '\0';
  for (const char* id = ids; *id; id += strlen(id) + 1) {
    if (_stricmp(id, LOOPBACK_HARDWARE_ID) == 0) return 1;
  }
  return 0;
}

/* The name of the INF copy (oemNN.inf) the installation service made. */
static int installed_inf_name(HDEVINFO set, SP_DEVINFO_DATA* device, char* name, DWORD size) {
  HKEY key = SetupDiOpenDevRegKey(set, device, DICS_FLAG_GLOBAL, 0, DIREG_DRV, KEY_READ);
  if (key == INVALID_HANDLE_VALUE) return 0;
  DWORD type = 0, length = size - 1;
  const LONG result = RegQueryValueExA(key, "InfPath", NULL, &type, (BYTE*)name, &length);
  RegCloseKey(key);
  name[result == ERROR_SUCCESS && type == REG_SZ ? length : 0] = '\0';
  return name[0] != '\0';
}

/* ---- Removing ---- */

/* Wine keeps the INF's precompiled form (.pnf) when it uninstalls the INF. */
static void delete_precompiled_inf(const char* inf_name) {
  char path[MAX_PATH];
  const UINT length = GetWindowsDirectoryA(path, MAX_PATH);
  const size_t name_length = strlen(inf_name);
  if (length == 0 || name_length < 4 || length + name_length + sizeof "\\inf\\" > MAX_PATH) return;
  strcat(path, "\\inf\\");
  strcat(path, inf_name);
  strcpy(path + strlen(path) - 4, ".pnf");
  DeleteFileA(path);
}

static int remove_device(HDEVINFO set, SP_DEVINFO_DATA* device) {
  char inf_name[MAX_PATH];
  const int has_inf = installed_inf_name(set, device, inf_name, sizeof inf_name);
  if (!SetupDiCallClassInstaller(DIF_REMOVE, set, device)) return fail("removing the device");
  if (has_inf) {
    if (!SetupUninstallOEMInfA(inf_name, SUOI_FORCEDELETE, NULL)) {
      return fail("removing the installed INF copy");
    }
    delete_precompiled_inf(inf_name);
  }
  return 1;
}

/* Every device with the loopback hardware id: normally none or one. */
static int remove_devices(int* removed) {
  HDEVINFO set = SetupDiGetClassDevsA(NULL, NULL, NULL, DIGCF_ALLCLASSES);
  if (set == INVALID_HANDLE_VALUE) return fail("listing the devices");
  int ok = 1;
  SP_DEVINFO_DATA device = {.cbSize = sizeof device};
  for (DWORD i = 0; ok && SetupDiEnumDeviceInfo(set, i, &device); ++i) {
    if (!has_loopback_hardware_id(set, &device)) continue;
    ok = remove_device(set, &device);
    *removed += ok;
  }
  SetupDiDestroyDeviceInfoList(set);
  return ok;
}

static int wait_until_stopped(SC_HANDLE service) {
  SERVICE_STATUS status;
  for (DWORD waited = 0; waited < SETTLE_TIMEOUT_MS; waited += POLL_INTERVAL_MS) {
    if (!QueryServiceStatus(service, &status)) return fail("querying the driver service");
    if (status.dwCurrentState == SERVICE_STOPPED) return 1;
    Sleep(POLL_INTERVAL_MS);
  }
  fprintf(stderr, "loopback_install: the driver service did not stop within %d s\n",
          SETTLE_TIMEOUT_MS / 1000);
  return 0;
}

/* Removing the device leaves the service behind (as on Windows): stop it, so
 * that the driver unloads, and delete it. */
static int remove_service(void) {
  SC_HANDLE manager = OpenSCManagerA(NULL, NULL, SC_MANAGER_CONNECT);
  if (!manager) return fail("opening the service manager");
  SC_HANDLE service =
      OpenServiceA(manager, SERVICE_NAME, SERVICE_STOP | SERVICE_QUERY_STATUS | DELETE);
  int ok = 1;
  if (service) {
    SERVICE_STATUS status;
    if (!ControlService(service, SERVICE_CONTROL_STOP, &status) &&
        GetLastError() != ERROR_SERVICE_NOT_ACTIVE) {
      ok = fail("stopping the driver service");
    }
    ok = ok && wait_until_stopped(service);
    if (ok && !DeleteService(service) && GetLastError() != ERROR_SERVICE_MARKED_FOR_DELETE) {
      ok = fail("deleting the driver service");
    }
    CloseServiceHandle(service);
  } else if (GetLastError() != ERROR_SERVICE_DOES_NOT_EXIST) {
    ok = fail("opening the driver service");
  }
  CloseServiceHandle(manager);
  return ok;
}

static int delete_driver_file(void) {
  char path[MAX_PATH];
  const UINT length = GetSystemDirectoryA(path, MAX_PATH);
  if (length == 0 || length + sizeof "\\drivers\\" DRIVER_FILE > MAX_PATH) {
    return fail("finding the system folder");
  }
  strcat(path, "\\drivers\\" DRIVER_FILE);
  if (!DeleteFileA(path) && GetLastError() != ERROR_FILE_NOT_FOUND) {
    return fail("deleting the installed driver file");
  }
  return 1;
}

static int remove_everything(int* removed) {
  const int devices_ok = remove_devices(removed);
  const int service_ok = remove_service();
  const int file_ok = service_ok && delete_driver_file();
  return devices_ok && service_ok && file_ok && wait_for_interface(0);
}

/* ---- Installing ---- */

static int inf_beside_program(char* path, DWORD size) {
  const DWORD length = GetModuleFileNameA(NULL, path, size);
  if (length == 0 || length >= size) return fail("finding this program's folder");
  char* name = strrchr(path, '\\');
  name = name ? name + 1 : path;
  if ((DWORD)(name - path) + sizeof INF_FILE > size) return fail("finding the INF");
  strcpy(name, INF_FILE);
  return 1;
}

static int create_root_device(const char* inf_path) {
  GUID class_guid;
  char class_name[MAX_CLASS_NAME];
  if (!SetupDiGetINFClassA(inf_path, &class_guid, class_name, sizeof class_name, NULL)) {
    return fail("reading the INF's device class");
  }
  HDEVINFO set = SetupDiCreateDeviceInfoList(&class_guid, NULL);
  if (set == INVALID_HANDLE_VALUE) return fail("creating a device list");
  static const char hardware_ids[] = LOOPBACK_HARDWARE_ID "\0"; /* a list, two zeros at the end */
  SP_DEVINFO_DATA device = {.cbSize = sizeof device};
  int ok = SetupDiCreateDeviceInfoA(set, INSTANCE_ID, &class_guid, NULL, NULL, 0, &device) ||
           fail("creating the device " INSTANCE_ID);
  ok = ok && (SetupDiSetDeviceRegistryPropertyA(set, &device, SPDRP_HARDWAREID,
                                                (const BYTE*)hardware_ids, sizeof hardware_ids) ||
              fail("setting the device's hardware id"));
  ok = ok && (SetupDiCallClassInstaller(DIF_REGISTERDEVICE, set, &device) ||
              fail("registering the device"));
  SetupDiDestroyDeviceInfoList(set);
  return ok;
}

static int install(const char* given_inf) {
  char inf_path[MAX_PATH];
  if (given_inf) {
    if (!GetFullPathNameA(given_inf, MAX_PATH, inf_path, NULL))
      return fail("resolving the INF path");
  } else if (!inf_beside_program(inf_path, MAX_PATH)) {
    return 0;
  }
  if (GetFileAttributesA(inf_path) == INVALID_FILE_ATTRIBUTES) {
    fprintf(stderr, "loopback_install: no INF at %s\n", inf_path);
    return 0;
  }

  int leftovers = 0;
  if (!remove_everything(&leftovers)) return 0;
  if (leftovers)
    printf("loopback_install: removed %d device(s) left by an earlier run\n", leftovers);

  LARGE_INTEGER start;
  QueryPerformanceCounter(&start);
  BOOL reboot = FALSE;
  const int ok = create_root_device(inf_path) &&
                 (UpdateDriverForPlugAndPlayDevicesA(NULL, LOOPBACK_HARDWARE_ID, inf_path,
                                                     INSTALLFLAG_FORCE, &reboot) ||
                  fail("installing the driver from the INF")) &&
                 wait_for_interface(1);
  if (!ok) {
    remove_everything(&leftovers); /* a half-installed driver helps nobody */
    return 0;
  }
  printf("loopback_install: driver installed in %.0f ms\n", milliseconds_since(start));
  return 1;
}

static int remove_loopback(void) {
  int removed = 0;
  if (!remove_everything(&removed)) return 0;
  printf("loopback_install: %s\n", removed ? "driver removed" : "no loopback device was installed");
  return 1;
}

int main(int argc, char** argv) {
  if (argc == 2 || argc == 3) {
    if (strcmp(argv[1], "install") == 0) return install(argc == 3 ? argv[2] : NULL) ? 0 : 1;
    if (strcmp(argv[1], "remove") == 0 && argc == 2) return remove_loopback() ? 0 : 1;
  }
  fprintf(stderr, "usage: loopback_install install [INF] | remove\n");
  return 2;
}
