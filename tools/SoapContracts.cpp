// soap_contracts: loads the plug-in as the host does and prints the SOAP
// registries as text (every unit's registration calls, the interfaces, every
// type with its members), then unloads it.
//
// The registries live in libplatform_soap.so, which the plug-in and this
// program share, so the listing is read in this process without any export
// of the plug-in beyond its three.

#include "plugin/Exports.h"

#include "soap/ContractListing.h"

#include <QApplication>

#include <dlfcn.h>

#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const std::string path = QCoreApplication::applicationDirPath().toStdString() + "/libRComissoesCompra.so";
  void* plugin = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!plugin) {
    std::fprintf(stderr, "soap_contracts: %s\n", dlerror());
    return 1;
  }
  std::ostringstream listing;
  soap::writeContractListing(listing);
  // The host's order: LibExit, then unload.
  if (auto libExit = reinterpret_cast<LibExitFn>(dlsym(plugin, "LibExit"))) libExit();
  dlclose(plugin);
  std::cout << listing.str() << std::flush;
  return std::cout ? 0 : 1;
}
