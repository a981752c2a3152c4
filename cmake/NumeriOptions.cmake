# Warnings and sanitizers, set once for every target of the project.
option(NUMERI_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

add_compile_options(-Wall -Wextra -Wpedantic)
if(NUMERI_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

set(NUMERI_AUTHOR_SIGNATURE "numeri" CACHE STRING
    "Signature shown on the framed opening screens")
set(NUMERI_AUTHOR_CONTACT_1 "Scuola e classe" CACHE STRING "Author contact, first line")
set(NUMERI_AUTHOR_CONTACT_2 "Indirizzo della scuola" CACHE STRING "Author contact, second line")
set(NUMERI_AUTHOR_CONTACT_3 "Posta elettronica dell'insegnante" CACHE STRING "Author contact, third line")
